#include "HtmlText.h"

#include "HtmlEntities.h"

#include <QLatin1StringView>
#include <algorithm>
#include <array>
#include <optional>

namespace sponsor {

namespace {

using namespace Qt::StringLiterals;

// Elements whose content is never shown as text.
constexpr std::array<QLatin1StringView, 8> hiddenElements = {
    "iframe"_L1, "noembed"_L1,  "noframes"_L1, "script"_L1,
    "style"_L1,  "template"_L1, "textarea"_L1, "title"_L1};

constexpr std::array<QLatin1StringView, 40> blockElements = {
    "address"_L1, "article"_L1, "aside"_L1,    "blockquote"_L1, "body"_L1,   "caption"_L1,
    "center"_L1,  "dd"_L1,      "details"_L1,  "dialog"_L1,     "dir"_L1,    "div"_L1,
    "dl"_L1,      "dt"_L1,      "fieldset"_L1, "figcaption"_L1, "figure"_L1, "footer"_L1,
    "form"_L1,    "h1"_L1,      "h2"_L1,       "h3"_L1,         "h4"_L1,     "h5"_L1,
    "h6"_L1,      "header"_L1,  "hgroup"_L1,   "hr"_L1,         "html"_L1,   "legend"_L1,
    "li"_L1,      "listing"_L1, "main"_L1,     "menu"_L1,       "nav"_L1,    "ol"_L1,
    "pre"_L1,     "section"_L1, "table"_L1,    "ul"_L1};

template <std::size_t N>
bool isOneOf(QStringView name, const std::array<QLatin1StringView, N>& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isHtmlBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isPreformatted(QStringView name)
{
    return name == "pre"_L1 || name == "listing"_L1;
}

// Collects rendered text: blanks collapse to one space within a line, and
// line breaks that blocks require are only written before further text.
class RenderedText {
public:
    void appendText(QStringView text)
    {
        for (QChar c : text) {
            if (isHtmlBlank(c))
                pendingSpace_ = true;
            else
                appendCharacter(c);
        }
    }

    void appendPreformatted(QStringView text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool crlf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
            if (!crlf)
                appendCharacter(text[i] == u'\r' ? QChar(u'\n') : text[i]);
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

    QString take() { return std::move(text_); }

private:
    void appendCharacter(QChar c)
    {
        writePendingBreaks();
        if (pendingSpace_ && !text_.isEmpty() && !text_.endsWith(u'\n') && !text_.endsWith(u'\t'))
            text_ += u' ';
        pendingSpace_ = false;
        text_ += c;
    }

    void writePendingBreaks()
    {
        if (pendingBreaks_ > 0 && !text_.isEmpty()) {
            // Breaks already written count; looking further back than needed
            // would make long runs of breaks quadratic.
            int written = 0;
            while (written < pendingBreaks_ && written < text_.size() &&
                   text_[text_.size() - 1 - written] == u'\n')
                ++written;
            for (int i = written; i < pendingBreaks_; ++i)
                text_ += u'\n';
            pendingSpace_ = false;
        }
        pendingBreaks_ = 0;
    }

    QString text_;
    int pendingBreaks_ = 0;
    bool pendingSpace_ = false;
    int cellsInRow_ = 0;
};

struct Tag {
    QString name; // lower case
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

// A start or end tag at position at ("<" there), or none when the "<" is
// plain text.
std::optional<Tag> readTag(QStringView html, qsizetype at)
{
    const bool closing = at + 1 < html.size() && html[at + 1] == u'/';
    const qsizetype nameStart = at + (closing ? 2 : 1);
    if (nameStart >= html.size() || !html[nameStart].isLetter())
        return std::nullopt;
    qsizetype nameEnd = nameStart;
    while (nameEnd < html.size() && isTagNameCharacter(html[nameEnd]))
        ++nameEnd;
    return Tag{html.sliced(nameStart, nameEnd - nameStart).toString().toLower(), closing,
               tagEnd(html, nameEnd)};
}

// Past a comment, a doctype or a processing instruction starting at at, or
// at itself when there is none.
qsizetype markupDeclarationEnd(QStringView html, qsizetype at)
{
    const QStringView rest = html.sliced(at);
    if (rest.startsWith(u"<!--")) {
        const qsizetype close = html.indexOf(u"-->", at + 4);
        return close < 0 ? html.size() : close + 3;
    }
    if (rest.startsWith(u"<!") || rest.startsWith(u"<?")) {
        const qsizetype close = html.indexOf(u'>', at + 2);
        return close < 0 ? html.size() : close + 1;
    }
    return at;
}

// Past the end tag of a hidden element whose content starts at from.
qsizetype hiddenContentEnd(QStringView html, qsizetype from, QStringView name)
{
    for (qsizetype at = html.indexOf(u"</", from); at >= 0; at = html.indexOf(u"</", at + 2)) {
        const std::optional<Tag> tag = readTag(html, at);
        if (tag && tag->name == name)
            return tag->end;
    }
    return html.size();
}

class Renderer {
public:
    explicit Renderer(QStringView html) : html_(html) {}

    QString run()
    {
        qsizetype at = 0;
        while (at < html_.size()) {
            const qsizetype open = html_.indexOf(u'<', at);
            const qsizetype textEnd = open < 0 ? html_.size() : open;
            appendText(html_.sliced(at, textEnd - at));
            at = textEnd < html_.size() ? markup(textEnd) : textEnd;
        }
        return text_.take();
    }

private:
    // Handles the markup at position at and returns where the text goes on.
    qsizetype markup(qsizetype at)
    {
        if (const qsizetype end = markupDeclarationEnd(html_, at); end != at)
            return end;
        const std::optional<Tag> tag = readTag(html_, at);
        if (!tag) {
            appendText(u"<");
            return at + 1;
        }
        if (!tag->closing && isOneOf(tag->name, hiddenElements))
            return hiddenContentEnd(html_, tag->end, tag->name);
        applyTag(*tag);
        // The line break right after <pre> belongs to the markup.
        if (!tag->closing && isPreformatted(tag->name))
            return skipLeadingNewline(tag->end);
        return tag->end;
    }

    void applyTag(const Tag& tag)
    {
        if (isPreformatted(tag.name))
            preformatted_ = std::max(0, preformatted_ + (tag.closing ? -1 : 1));
        if (tag.name == "br"_L1)
            text_.lineBreak();
        else if (tag.name == "p"_L1)
            text_.requireBreaks(2);
        else if (tag.name == "tr"_L1)
            text_.startRow();
        else if (!tag.closing && (tag.name == "td"_L1 || tag.name == "th"_L1))
            text_.startCell();
        else if (isOneOf(tag.name, blockElements))
            text_.requireBreaks(1);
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
        const QString decoded = detail::decodeEntities(raw);
        if (preformatted_ > 0)
            text_.appendPreformatted(decoded);
        else
            text_.appendText(decoded);
    }

    QStringView html_;
    RenderedText text_;
    int preformatted_ = 0;
};

} // namespace

QString htmlText(QStringView html)
{
    return Renderer(html).run();
}

} // namespace sponsor
