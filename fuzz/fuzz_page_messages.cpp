// The sponsored message page from any bytes, as HTML and as plain text: its
// rendered text, the message list, the split of a message line and the
// panel's pick.
#include "FuzzCheck.h"
#include "sponsor/AdMessage.h"
#include "sponsor/AdPanel.h"
#include "sponsor/AdView.h"
#include "sponsor/HtmlText.h"
#include "sponsor/MessageList.h"
#include "sponsor/PageText.h"
#include "sponsor/Settings.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

const sponsor::AdMessage fallback{u"fallback headline"_s, u"fallback description"_s,
                                  u"fallback.example"_s};

class RecordingView : public sponsor::AdView {
public:
    void showAd(const sponsor::AdMessage& ad) override { shown.push_back(ad); }

    std::vector<sponsor::AdMessage> shown;
};

// One panel for the whole run; its timers need an application object.
struct PanelUnderTest {
    PanelUnderTest()
    {
        sponsor::Settings settings;
        settings.DefaultAdHeadline = fallback.headline;
        settings.DefaultAdDescription = fallback.description;
        settings.DefaultAdUrlText = fallback.urlText;
        sponsor::Settings::process() = settings;
    }

    int argc = 1;
    char name[19] = "fuzz_page_messages";
    std::array<char*, 2> argv = {name, nullptr};
    QCoreApplication application{argc, argv.data()};
    RecordingView view;
    sponsor::AdPanel panel{view, QString()};
};

PanelUnderTest& panelUnderTest()
{
    static PanelUnderTest panel;
    return panel;
}

// "headline|description|link{address}" in one pass, told apart from the
// splitter's own search.
bool delimitersInOrder(QStringView line)
{
    constexpr std::array<char16_t, 4> delimiters = {u'|', u'|', u'{', u'}'};
    std::size_t found = 0;
    for (QChar c : line) {
        if (found < delimiters.size() && c == delimiters[found])
            ++found;
    }
    return found == delimiters.size();
}

// A split takes its texts from the line in order, each ending at its
// delimiter; a line without all delimiters gives nothing.
void checkSplit(QStringView line)
{
    const std::optional<sponsor::AdMessage> ad = sponsor::splitAdLine(line);
    FUZZ_CHECK(ad.has_value() == delimitersInOrder(line));
    if (!ad)
        return;
    FUZZ_CHECK(!ad->headline.contains(u'|') && !ad->description.contains(u'|'));
    FUZZ_CHECK(!ad->urlText.contains(u'}'));
    const QString front = ad->headline + u'|' + ad->description + u'|';
    FUZZ_CHECK(line.startsWith(front));
    const QStringView rest = line.sliced(front.size());
    const qsizetype brace = rest.indexOf(u'{');
    FUZZ_CHECK(brace >= 0 && rest.sliced(brace + 1).startsWith(ad->urlText + u'}'));
}

// The text without characters of code 0 to 32 at either end, CR LF and CR
// made LF.
QString strippedWithLineFeeds(QStringView text)
{
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text.toString().replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

// Lines of at most 4,096 characters, together the stripped text while none
// is cut, the marker found only where it may stand.
void checkList(const sponsor::MessageList& list, const QString& pageText)
{
    FUZZ_CHECK(list.lineCount() >= 1);
    FUZZ_CHECK(list.line(-1).isEmpty() && list.line(list.lineCount()).isEmpty());
    const bool validText = pageText.isValidUtf16();
    QStringList lines;
    bool cut = false;
    for (qsizetype i = 0; i < list.lineCount(); ++i) {
        const QString line = list.line(i);
        FUZZ_CHECK(line.size() <= sponsor::MessageList::maxLineLength);
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
        FUZZ_CHECK(!validText || line.isValidUtf16());
        // A cut leaves out a surrogate pair it would split.
        cut = cut || line.size() >= sponsor::MessageList::maxLineLength - 1;
        lines << line;
    }
    if (!cut)
        FUZZ_CHECK(lines.join(u'\n') == strippedWithLineFeeds(pageText));

    const std::optional<int> count = list.messageCount();
    const qsizetype scanned = count ? *count : std::min<qsizetype>(list.lineCount(), 100);
    for (qsizetype i = 0; i < scanned; ++i)
        FUZZ_CHECK(list.line(i) != u"##AdsEnd##"_s);
    if (count)
        FUZZ_CHECK(*count <= 99 && list.line(*count) == u"##AdsEnd##"_s);
}

// The panel shows the fallback without a list, else a split line from before
// the marker, or keeps its texts when the picked line does not split.
void checkPick(const sponsor::MessageList& list, const std::vector<sponsor::AdMessage>& shown)
{
    const std::optional<int> count = list.messageCount();
    if (!count) {
        FUZZ_CHECK(shown.size() == 1 && shown.front() == fallback);
        return;
    }
    std::vector<sponsor::AdMessage> candidates;
    bool someUnsplittable = false;
    for (int i = 0; i < *count; ++i) {
        if (const auto ad = sponsor::splitAdLine(list.line(i)))
            candidates.push_back(*ad);
        else
            someUnsplittable = true;
    }
    if (shown.empty()) {
        FUZZ_CHECK(*count == 0 || someUnsplittable);
        return;
    }
    FUZZ_CHECK(shown.size() == 1);
    FUZZ_CHECK(std::find(candidates.begin(), candidates.end(), shown.front()) != candidates.end());
}

void checkPage(const QString& pageText)
{
    PanelUnderTest& under = panelUnderTest();
    under.view.shown.clear();
    under.panel.pageCompleted(pageText);
    const sponsor::MessageList& list = under.panel.pageLines();
    checkList(list, pageText);
    checkPick(list, under.view.shown);
    // Lines past the marker split the same way; a few hundred are enough.
    for (qsizetype i = 0; i < std::min<qsizetype>(list.lineCount(), 200); ++i)
        checkSplit(list.line(i));
    // Back to an empty page, so that what one input leaves allocated does not
    // look like a leak to the next.
    under.panel.pageCompleted(QString());
    under.view.shown = {};
}

// Rendering drops markup and never makes text up.
void checkRendering(const QString& html, const QString& rendered)
{
    FUZZ_CHECK(rendered.size() <= html.size());
    FUZZ_CHECK(!html.isValidUtf16() || rendered.isValidUtf16());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const QString decoded = sponsor::decodePage(bytes);
    const std::optional<QString> html = sponsor::pageText(bytes, u"text/html");
    const std::optional<QString> plain = sponsor::pageText(bytes, u"text/plain");
    FUZZ_CHECK(html && plain && *plain == decoded);
    checkRendering(decoded, *html);
    checkPage(*html);
    checkPage(*plain);
    return 0;
}
