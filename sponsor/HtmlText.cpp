#include "HtmlText.h"

#include "HtmlEntities.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace sponsor {

namespace {

// What an element does to the rendered text.
enum class Role {
    none,
    hidden, // its content is never shown
    block,
    preformatted, // a block that keeps its blanks
    lineBreak,
    paragraph,
    row,
    cell,
};

struct KnownElement {
    std::string_view name; // lower case
    Role role;
};

// Sorted by name.
constexpr auto knownElements = std::to_array<KnownElement>({
    {"address", Role::block},    {"article", Role::block},
    {"aside", Role::block},      {"blockquote", Role::block},
    {"body", Role::block},       {"br", Role::lineBreak},
    {"caption", Role::block},    {"center", Role::block},
    {"dd", Role::block},         {"details", Role::block},
    {"dialog", Role::block},     {"dir", Role::block},
    {"div", Role::block},        {"dl", Role::block},
    {"dt", Role::block},         {"fieldset", Role::block},
    {"figcaption", Role::block}, {"figure", Role::block},
    {"footer", Role::block},     {"form", Role::block},
    {"h1", Role::block},         {"h2", Role::block},
    {"h3", Role::block},         {"h4", Role::block},
    {"h5", Role::block},         {"h6", Role::block},
    {"header", Role::block},     {"hgroup", Role::block},
    {"hr", Role::block},         {"html", Role::block},
    {"iframe", Role::hidden},    {"legend", Role::block},
    {"li", Role::block},         {"listing", Role::preformatted},
    {"main", Role::block},       {"menu", Role::block},
    {"nav", Role::block},        {"noembed", Role::hidden},
    {"noframes", Role::hidden},  {"ol", Role::block},
    {"p", Role::paragraph},      {"pre", Role::preformatted},
    {"script", Role::hidden},    {"section", Role::block},
    {"style", Role::hidden},     {"table", Role::block},
    {"td", Role::cell},          {"template", Role::hidden},
    {"textarea", Role::hidden},  {"th", Role::cell},
    {"title", Role::hidden},     {"tr", Role::row},
    {"ul", Role::block},
});
static_assert(std::is_sorted(knownElements.begin(), knownElements.end(),
                             [](const auto& a, const auto& b) { return a.name < b.name; }));

constexpr std::size_t longestKnownName = 10;

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c;
}

// Tag names match without regard to ASCII case only, as in browsers.
bool sameTagName(QStringView a, QStringView b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](QChar x, QChar y) {
               return asciiLower(x.unicode()) == asciiLower(y.unicode());
           });
}

Role roleOf(QStringView name)
{
    if (name.size() > qsizetype{longestKnownName})
        return Role::none;
    std::array<char, longestKnownName> lower{};
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = asciiLower(name[i].unicode());
        if (c >= 0x80)
            return Role::none;
        lower[static_cast<std::size_t>(i)] = static_cast<char>(c);
    }
    const std::string_view key(lower.data(), static_cast<std::size_t>(name.size()));
    const auto found = std::lower_bound(
        knownElements.begin(), knownElements.end(), key,
        [](const KnownElement& element, std::string_view k) { return element.name < k; });
    return found != knownElements.end() && found->name == key ? found->role : Role::none;
}

// Where c stands in text at or after from, or -1. Markup characters stand
// a few characters apart; a plain search costs less there than a call to
// QStringView::indexOf.
qsizetype findCharacter(QStringView text, char16_t c, qsizetype from = 0)
{
    const auto found = std::find(text.begin() + from, text.end(), QChar(c));
    return found == text.end() ? -1 : found - text.begin();
}

bool isHtmlBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Collects rendered text: blanks collapse to one space within a line, and
// line breaks that blocks require are only written before further text.
class RenderedText {
public:
    void appendText(QStringView text)
    {
        qsizetype at = 0;
        while (at < text.size()) {
            if (isHtmlBlank(text[at])) {
                pendingSpace_ = true;
                ++at;
                continue;
            }
            const qsizetype end =
                std::find_if(text.begin() + at, text.end(), isHtmlBlank) - text.begin();
            appendRun(text.sliced(at, end - at));
            at = end;
        }
    }

    // Line ends as they are, CR LF and CR made LF.
    void appendPreformatted(QStringView text)
    {
        qsizetype at = 0;
        while (at < text.size()) {
            const qsizetype cr = findCharacter(text, u'\r', at);
            const qsizetype end = cr < 0 ? text.size() : cr;
            if (end > at)
                appendRun(text.sliced(at, end - at));
            if (cr < 0)
                break;
            const bool crlf = cr + 1 < text.size() && text[cr + 1] == u'\n';
            if (!crlf)
                appendRun(u"\n");
            at = cr + 1;
        }
    }

    void lineBreak()
    {
        writePendingBreaks();
        pendingSpace_ = false;
        text_ += u'\n';
    }

    void requireBreaks(int count)
    {
        pendingBreaks_ = std::max(pendingBreaks_, count);
        pendingSpace_ = false;
    }

    void startRow()
    {
        requireBreaks(1);
        cellsInRow_ = 0;
    }

    void startCell()
    {
        if (cellsInRow_++ > 0) {
            writePendingBreaks();
            pendingSpace_ = false;
            text_ += u'\t';
        }
    }

    QString take() const
    {
        return QString(reinterpret_cast<const QChar*>(text_.data()),
                       static_cast<qsizetype>(text_.size()));
    }

private:
    // Characters of text, blanks included, after any space or breaks due.
    void appendRun(QStringView run)
    {
        writePendingBreaks();
        if (pendingSpace_ && !text_.empty() && text_.back() != u'\n' && text_.back() != u'\t')
            text_ += u' ';
        pendingSpace_ = false;
        text_.append(reinterpret_cast<const char16_t*>(run.data()),
                     static_cast<std::size_t>(run.size()));
    }

    void writePendingBreaks()
    {
        if (pendingBreaks_ > 0 && !text_.empty()) {
            // Breaks already written count; looking further back than needed
            // would make long runs of breaks quadratic.
            std::size_t written = 0;
            while (written < std::size_t(pendingBreaks_) && written < text_.size() &&
                   text_[text_.size() - 1 - written] == u'\n')
                ++written;
            text_.append(std::size_t(pendingBreaks_) - written, u'\n');
            pendingSpace_ = false;
        }
        pendingBreaks_ = 0;
    }

    // A standard string appends a character without a call into Qt: pages
    // of very short lines or texts append a great many of them.
    std::u16string text_;
    int pendingBreaks_ = 0;
    bool pendingSpace_ = false;
    int cellsInRow_ = 0;
};

struct Tag {
    QStringView name; // as written
    bool closing = false;
    qsizetype end = 0; // index just past the tag
};

bool isTagNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u':';
}

// Past the ">" that ends a tag whose attributes start at from; quoted
// attribute values may hold a ">".
qsizetype tagEnd(QStringView html, qsizetype from)
{
    qsizetype i = from;
    while (i < html.size() && html[i] != u'>') {
        if (html[i] == u'=') {
            ++i;
            while (i < html.size() && isHtmlBlank(html[i]))
                ++i;
            if (i < html.size() && (html[i] == u'"' || html[i] == u'\'')) {
                const qsizetype close = html.indexOf(html[i], i + 1);
                i = close < 0 ? html.size() : close + 1;
                continue;
            }
            continue;
        }
        ++i;
    }
    return std::min(i + 1, html.size());
}

// Past the tag name that starts at from.
qsizetype tagNameEnd(QStringView html, qsizetype from)
{
    return std::find_if_not(html.begin() + from, html.end(), isTagNameCharacter) - html.begin();
}

// Whether the "<" at position at opens markup rather than being text: a tag
// name, "!" or "?" must follow.
bool startsMarkup(QStringView html, qsizetype at)
{
    const QStringView rest = html.sliced(at + 1);
    if (rest.startsWith(u'!') || rest.startsWith(u'?'))
        return true;
    const QStringView name = rest.startsWith(u'/') ? rest.sliced(1) : rest;
    return !name.isEmpty() && name.front().isLetter();
}

// The start or end tag at position at, where startsMarkup holds.
Tag readTag(QStringView html, qsizetype at)
{
    const bool closing = html[at + 1] == u'/';
    const qsizetype nameStart = at + (closing ? 2 : 1);
    const qsizetype nameEnd = tagNameEnd(html, nameStart);
    return Tag{html.sliced(nameStart, nameEnd - nameStart), closing, tagEnd(html, nameEnd)};
}

// Past a comment, a doctype or a processing instruction starting at at,
// where startsMarkup holds, or at itself when there is none.
qsizetype markupDeclarationEnd(QStringView html, qsizetype at)
{
    const QChar kind = html[at + 1];
    if (kind != u'!' && kind != u'?')
        return at;
    if (kind == u'!' && html.sliced(at + 2).startsWith(u"--")) {
        const qsizetype close = html.indexOf(u"-->", at + 4);
        return close < 0 ? html.size() : close + 3;
    }
    const qsizetype close = html.indexOf(u'>', at + 2);
    return close < 0 ? html.size() : close + 1;
}

// Past the end tag of a hidden element whose content starts at from. Only
// an end tag of that name is read to its ">": reading every "</" so would
// make content full of "</x" without a ">" quadratic.
qsizetype hiddenContentEnd(QStringView html, qsizetype from, QStringView name)
{
    for (qsizetype at = html.indexOf(u"</", from); at >= 0; at = html.indexOf(u"</", at + 2)) {
        const qsizetype nameStart = at + 2;
        const qsizetype nameEnd = nameStart + name.size();
        if (nameEnd <= html.size() && sameTagName(html.sliced(nameStart, name.size()), name) &&
            (nameEnd == html.size() || !isTagNameCharacter(html[nameEnd])))
            return tagEnd(html, nameEnd);
    }
    return html.size();
}

class Renderer {
public:
    explicit Renderer(QStringView html) : html_(html) {}

    QString run()
    {
        // A "<" that opens no markup stays in the text around it.
        qsizetype textStart = 0;
        qsizetype from = 0;
        for (;;) {
            const qsizetype open = findCharacter(html_, u'<', from);
            if (open < 0)
                break;
            if (!startsMarkup(html_, open)) {
                from = open + 1;
                continue;
            }
            appendText(html_.sliced(textStart, open - textStart));
            textStart = from = markup(open);
        }
        appendText(html_.sliced(textStart));
        return text_.take();
    }

private:
    // Handles the markup at position at and returns where the text goes on.
    qsizetype markup(qsizetype at)
    {
        if (const qsizetype end = markupDeclarationEnd(html_, at); end != at)
            return end;
        const Tag tag = readTag(html_, at);
        const Role role = roleOf(tag.name);
        if (!tag.closing && role == Role::hidden)
            return hiddenContentEnd(html_, tag.end, tag.name);
        apply(role, tag.closing);
        // The line break right after <pre> belongs to the markup.
        if (!tag.closing && role == Role::preformatted)
            return skipLeadingNewline(tag.end);
        return tag.end;
    }

    void apply(Role role, bool closing)
    {
        switch (role) {
        case Role::preformatted:
            preformatted_ = std::max(0, preformatted_ + (closing ? -1 : 1));
            text_.requireBreaks(1);
            break;
        case Role::block:
            text_.requireBreaks(1);
            break;
        case Role::lineBreak:
            text_.lineBreak();
            break;
        case Role::paragraph:
            text_.requireBreaks(2);
            break;
        case Role::row:
            text_.startRow();
            break;
        case Role::cell:
            if (!closing)
                text_.startCell();
            break;
        case Role::hidden:
        case Role::none:
            break;
        }
    }

    qsizetype skipLeadingNewline(qsizetype at) const
    {
        if (html_.sliced(at).startsWith(u"\r\n"))
            return at + 2;
        if (at < html_.size() && (html_[at] == u'\n' || html_[at] == u'\r'))
            return at + 1;
        return at;
    }

    void appendText(QStringView raw)
    {
        if (raw.isEmpty())
            return;
        // One buffer for every piece of text that holds a reference: a page
        // of tiny texts between tags would otherwise allocate for each.
        QStringView decoded = raw;
        if (findCharacter(raw, u'&') >= 0) {
            decoded_.resize(0);
            appendDecodedEntities(raw, decoded_);
            decoded = decoded_;
        }
        if (preformatted_ > 0)
            text_.appendPreformatted(decoded);
        else
            text_.appendText(decoded);
    }

    QStringView html_;
    RenderedText text_;
    QString decoded_;
    int preformatted_ = 0;
};

} // namespace

QString htmlText(QStringView html)
{
    return Renderer(html).run();
}

} // namespace sponsor
