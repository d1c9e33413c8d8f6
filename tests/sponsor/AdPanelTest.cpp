/*
 * Tests AdPanel, which loads a page of advertisement lines from an address, shows a fallback
 * message taken from Settings until and unless that page yields listed messages, and rotates
 * randomly picked messages on a timer. The fixture builds a panel over a FakeAdView and a
 * temporary folder with a 500 ms timeout, counts documentComplete signals, and replaces the
 * process settings before every test. Most tests serve pages from a local PageServer, activate the
 * panel, wait for the page to complete, then pick many messages and check what the view recorded.
 * Other cases cover local files, refused addresses and the rotation interval.
 */
#include "sponsor/AdPanel.h"

#include "PageServer.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace sponsor {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using test::FakeAdView;
using test::PageResponse;
using test::PageServer;
using test::waitUntil;

// The message expected whenever nothing usable is listed; the fixture writes its three texts into
// the settings.
const AdMessage fallback{u"Fallback headline"_s, u"Fallback description"_s, u"fallback.example"_s};

// Enough picks that missing one of 99 equally likely lines is next to
// impossible (below one in a million).
constexpr int picks = 2000;

// Every message differs by its index, so a shown message points back to one listed line: i = 2
// gives "Headline 2", "Description 2" and "site2.example".
std::vector<AdMessage> numberedAds(int count)
{
    std::vector<AdMessage> ads;
    for (int i = 0; i < count; ++i)
        ads.push_back(
            {u"Headline %1"_s.arg(i), u"Description %1"_s.arg(i), u"site%1.example"_s.arg(i)});
    return ads;
}

// Each message becomes one line of the form headline|description|go{url}<br> after an opening HTML
// line, followed by the tail line; an empty tail leaves the marker out.
QByteArray htmlList(const std::vector<AdMessage>& ads, const QByteArray& tail = "##AdsEnd##")
{
    QByteArray html = "<html><head><title>Offers</title></head><body>\n";
    for (const AdMessage& ad : ads)
        html +=
            (ad.headline + u'|' + ad.description + u"|go{"_s + ad.urlText + u"}<br>\n"_s).toUtf8();
    return html + tail + "\n</body></html>";
}

// Long enough for any page of this machine, short enough for a silent
// server not to slow the tests down.
PageLimits shortTimeout()
{
    PageLimits limits;
    limits.timeout = 500ms;
    return limits;
}

class PanelTest : public ::testing::Test {
protected:
    // view and folder are declared before panel, so both are constructed before the panel's own
    // constructor uses them.
    PanelTest() : panel(view, folder.path(), shortTimeout())
    {
        QObject::connect(&panel.pageLoader(), &PageLoader::documentComplete,
                         [this] { ++completions; });
        Settings settings;
        settings.DefaultAdHeadline = fallback.headline;
        settings.DefaultAdDescription = fallback.description;
        settings.DefaultAdUrlText = fallback.urlText;
        settings.AdRotateSeconds = u"30"_s;
        // Replaces the process settings as a whole, so an address left by an earlier test never
        // carries over.
        Settings::process() = settings;
    }

    // An activation that asks for address, and its document completed.
    void activateWith(const QString& address)
    {
        Settings::process().AdPageUrl = address;
        // Counted before activating, so that only a completion caused by this activation ends the
        // wait.
        const int before = completions;
        panel.activate(Settings::process());
        ASSERT_TRUE(waitUntil([&] { return completions > before; })) << "the page never completed";
    }

    // The messages shown by many picks.
    std::vector<AdMessage> pickMany()
    {
        // Messages shown before this call, such as the one shown on activation, are left out of
        // the result.
        const std::size_t before = view.shown.size();
        for (int i = 0; i < picks; ++i)
            panel.showRandomMessage();
        return {view.shown.begin() + static_cast<std::ptrdiff_t>(before), view.shown.end()};
    }

    QTemporaryDir folder;
    PageServer server;
    FakeAdView view;
    AdPanel panel;
    int completions = 0;
};

struct PageCase : test::NamedCase {
    // Every pair is served; the first path is the address the panel is given.
    std::vector<std::pair<QByteArray, PageResponse>> pages; // the first is asked for
    std::vector<AdMessage> listed;                          // empty: the fallback shows
};

// Serves /hop0 through /hop(hops-1) as redirects, each to the next path, and the body at
// /hop(hops). hops = 5 gives six paths, five redirects and one page.
std::vector<std::pair<QByteArray, PageResponse>> redirectChain(int hops, const QByteArray& body)
{
    std::vector<std::pair<QByteArray, PageResponse>> pages;
    for (int i = 0; i < hops; ++i)
        pages.push_back({"/hop" + QByteArray::number(i),
                         PageResponse::redirectTo("/hop" + QByteArray::number(i + 1))});
    pages.push_back({"/hop" + QByteArray::number(hops), PageResponse::page(body)});
    return pages;
}

const std::vector<AdMessage> threeAds = numberedAds(3);

class PanelPage : public PanelTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PanelPage, ShowsOnlyListedMessagesOrTheFallback)
{
    const PageCase& page = GetParam();
    // Every page of the case is registered before activation, so a redirect can reach its target.
    for (const auto& [path, response] : page.pages)
        server.serve(path, response);
    activateWith(server.url(page.pages.front().first));

    const std::vector<AdMessage> shown = pickMany();
    if (page.listed.empty()) {
        EXPECT_EQ(view.shown.back(), fallback);
        return;
    }
    // Holds the listed indexes seen: every shown message must be listed, and each listed one must
    // turn up at least once in the picks.
    std::set<int> seen;
    for (const AdMessage& ad : shown) {
        const auto found = std::find(page.listed.begin(), page.listed.end(), ad);
        ASSERT_NE(found, page.listed.end()) << ad.headline.toStdString() << " is not listed";
        seen.insert(static_cast<int>(found - page.listed.begin()));
    }
    EXPECT_EQ(seen.size(), page.listed.size()) << "some listed messages never came up";
}

// The 404 and 500 bodies, the image/png page and the 5 MiB page all contain a valid list, and each
// is expected to show only the fallback. Five redirects are followed; six, or a loop, give the
// fallback. With 99 listed lines all of them show, while with 100 none does.
INSTANTIATE_TEST_SUITE_P(
    Pages, PanelPage,
    ::testing::Values(
        PageCase{
            "threeMessagesAndMarker", {{"/ads", PageResponse::page(htmlList(threeAds))}}, threeAds},
        PageCase{"emptyLinkSegment",
                 {{"/ads", PageResponse::page("A|B|{C}\r\n##AdsEnd##\r\n", "text/plain")}},
                 {AdMessage{u"A"_s, u"B"_s, u"C"_s}}},
        PageCase{"markerAtIndex99",
                 {{"/ads", PageResponse::page(htmlList(numberedAds(99)))}},
                 numberedAds(99)},
        PageCase{
            "markerAtIndex100", {{"/ads", PageResponse::page(htmlList(numberedAds(100)))}}, {}},
        PageCase{"noMarker", {{"/ads", PageResponse::page(htmlList(threeAds, ""))}}, {}},
        PageCase{"emptyBody", {{"/ads", PageResponse::page({})}}, {}},
        PageCase{
            "notFound", {{"/ads", PageResponse::failing("404 Not Found", htmlList(threeAds))}}, {}},
        PageCase{"serverError",
                 {{"/ads", PageResponse::failing("500 Internal Server Error", htmlList(threeAds))}},
                 {}},
        PageCase{"neverAnswers", {{"/ads", PageResponse::neverAnswering()}}, {}},
        PageCase{
            "fiveMebibytes",
            {{"/ads", PageResponse::page(htmlList(threeAds) + QByteArray(5 * 1024 * 1024, ' '))}},
            {}},
        PageCase{"redirectLoop", {{"/loop", PageResponse::redirectTo("/loop")}}, {}},
        PageCase{"fiveRedirects", redirectChain(5, htmlList(threeAds)), threeAds},
        PageCase{"sixRedirects", redirectChain(6, htmlList(threeAds)), {}},
        PageCase{
            "imageHasNoText", {{"/ads", PageResponse::page(htmlList(threeAds), "image/png")}}, {}}),
    testsupport::caseName);

TEST_F(PanelTest, UnreachableServerShowsTheFallback)
{
    // A port nothing listens on: the connection is refused.
    QTcpServer closed;
    // Binding and then closing frees a port the system just handed out, so the connection is
    // expected to be refused rather than to hang.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    activateWith(u"http://127.0.0.1:%1/ads"_s.arg(port));
    EXPECT_EQ(view.shown.back(), fallback);
}

struct AddressCase : test::NamedCase {
    QString address;
};

class PanelAddress : public PanelTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(PanelAddress, ThatCannotBeLoadedShowsTheFallback)
{
    activateWith(GetParam().address);
    EXPECT_EQ(view.shown.back(), fallback);
    // Even after the failed load, the page's lines are expected to hold text.
    EXPECT_TRUE(panel.pageLines().hasText());
}

INSTANTIATE_TEST_SUITE_P(Addresses, PanelAddress,
                         ::testing::Values(AddressCase{"empty", u""_s},
                                           AddressCase{"missingFile", u"no-such-page.html"_s},
                                           AddressCase{"folder", u"."_s},
                                           AddressCase{"otherScheme", u"ftp://127.0.0.1/ads"_s},
                                           AddressCase{"script", u"javascript:alert(1)"_s}),
                         testsupport::caseName);

TEST_F(PanelTest, AddressWithoutSchemeNamesAFileInTheProgramFolder)
{
    // The file is written into the folder passed to the panel, under the same relative name used
    // as the address.
    QFile page(QDir(folder.path()).filePath(u"ads.txt"_s));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("A|B|{C}\r\n##AdsEnd##\r\n");
    page.close();
    activateWith(u"ads.txt"_s);
    EXPECT_EQ(view.shown.back(), (AdMessage{u"A"_s, u"B"_s, u"C"_s}));
}

TEST_F(PanelTest, HugeFileIsRefused)
{
    QFile page(QDir(folder.path()).filePath(u"huge.html"_s));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // The same list that shows when served, followed by 2 MiB of spaces; the size alone must cause
    // the refusal.
    page.write(htmlList(threeAds) + QByteArray(2 * 1024 * 1024, ' '));
    page.close();
    activateWith(u"huge.html"_s);
    EXPECT_EQ(view.shown.back(), fallback);
}

TEST_F(PanelTest, ActivationShowsTheFallbackUntilThePageCompletes)
{
    server.serve("/slow", PageResponse::neverAnswering());
    view.shown.clear();
    Settings::process().AdPageUrl = server.url("/slow");
    panel.activate(Settings::process());
    // Checked right after activate returns, with no events run: the fallback has to be shown at
    // once, and exactly once.
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown.back(), fallback);
}

TEST_F(PanelTest, NewActivationAbortsTheLoadUnderWay)
{
    server.serve("/slow", PageResponse::neverAnswering());
    server.serve("/ads", PageResponse::page(htmlList(threeAds)));
    Settings::process().AdPageUrl = server.url("/slow");
    panel.activate(Settings::process());
    // The second activation starts while the first still waits on a page that never answers.
    activateWith(server.url("/ads"));
    // Well past the timeout of the aborted load: it must never complete.
    test::runEventsFor(800ms);
    // Only the second page's completion counts, even 800 ms later, past the 500 ms timeout at
    // which the aborted load would have ended.
    EXPECT_EQ(completions, 1);
    EXPECT_NE(std::find(threeAds.begin(), threeAds.end(), view.shown.back()), threeAds.end());
}

TEST_F(PanelTest, TicksDoNothingBeforeTheFirstDocument)
{
    // No page has completed yet, so a tick has no list to pick from and must show nothing.
    panel.rotateMessage();
    EXPECT_TRUE(view.shown.empty());
}

TEST_F(PanelTest, TicksAfterAnEmptyPageShowTheFallback)
{
    server.serve("/empty", PageResponse::page({}));
    activateWith(server.url("/empty"));
    view.shown.clear();
    // The page completed but listed nothing, so a tick falls back to the fallback message.
    panel.rotateMessage();
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown.back(), fallback);
}

TEST_F(PanelTest, TicksPickFromThePreviousListUntilTheNewPageCompletes)
{
    server.serve("/ads", PageResponse::page(htmlList(threeAds)));
    server.serve("/slow", PageResponse::neverAnswering());
    activateWith(server.url("/ads"));
    Settings::process().AdPageUrl = server.url("/slow");
    panel.activate(Settings::process());
    // The second load never answers, so this tick must still draw from the three messages of the
    // first page.
    panel.rotateMessage();
    EXPECT_NE(std::find(threeAds.begin(), threeAds.end(), view.shown.back()), threeAds.end());
}

TEST_F(PanelTest, TheRotationTimerPicksByItself)
{
    server.serve("/ads", PageResponse::page(htmlList(threeAds)));
    activateWith(server.url("/ads"));
    // Waits up to 5 s for at least one message shown by the timer alone, with no call to
    // rotateMessage.
    panel.setRotationSeconds(1);
    const std::size_t before = view.shown.size();
    EXPECT_TRUE(waitUntil([&] { return view.shown.size() > before; }, 5s));
}

struct LineCase : test::NamedCase {
    QByteArray page;
};

class PanelKeepsItsTexts : public PanelTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(PanelKeepsItsTexts, WhenTheListedLineCannotBeSplit)
{
    server.serve("/ads", PageResponse::page(GetParam().page, "text/plain"));
    activateWith(server.url("/ads"));
    // The texts shown on activation stay when the page's line cannot be split, and so do the texts
    // of every later pick.
    EXPECT_EQ(view.shown.back(), fallback) << "the activation's texts stay";
    pickMany();
    EXPECT_EQ(view.shown.back(), fallback);
}

INSTANTIATE_TEST_SUITE_P(Lines, PanelKeepsItsTexts,
                         ::testing::Values(LineCase{"lineAfterTheMarker", "##AdsEnd##\nA|B|{C}"},
                                           LineCase{"noBars", "A B C\n##AdsEnd##"},
                                           LineCase{"linkWithoutBraces", "A|B|C\n##AdsEnd##"}),
                         testsupport::caseName);

struct IntervalCase : test::NamedCase {
    std::int32_t seconds;
    bool running;
};

class RotationInterval : public PanelTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(RotationInterval, StartsOrStopsTheTimer)
{
    panel.setRotationSeconds(GetParam().seconds);
    EXPECT_EQ(panel.rotationTimer().isActive(), GetParam().running);
    if (GetParam().running) {
        // The interval is seconds × 1000 in milliseconds: 5 gives 5000.
        EXPECT_EQ(panel.rotationTimer().interval(), GetParam().seconds * 1000);
    }
}

// 2,147,483 s is 2,147,483,000 ms and still fits in a signed 32-bit int (at most 2,147,483,647),
// while 2,147,484 s does not. 4,294,968 s is 4,294,968,000 ms, which is 704 past 2^32, so a
// product that wrapped around would leave a 704 ms timer running instead of a stopped one.
INSTANTIATE_TEST_SUITE_P(Seconds, RotationInterval,
                         ::testing::Values(IntervalCase{"fiveSeconds", 5, true},
                                           IntervalCase{"zeroStops", 0, false},
                                           IntervalCase{"negativeStops", -1, false},
                                           IntervalCase{"longest", 2'147'483, true},
                                           IntervalCase{"beyondTheLongest", 2'147'484, false},
                                           IntervalCase{"beyond32Bits", 4'294'968, false}),
                         testsupport::caseName);

TEST_F(PanelTest, TimerStartsAtOneSecondWhenCreated)
{
    // Running at one second from construction, before any interval has been set.
    EXPECT_TRUE(panel.rotationTimer().isActive());
    EXPECT_EQ(panel.rotationTimer().interval(), 1000);
}

// A coarse timer may fire up to 5% off its interval, so the checks keep that
// much room: 5 s kept for 0.8 s leaves at most 4.49 s, a fresh 6 s at least
// 5.7 s.
TEST_F(PanelTest, SameIntervalKeepsTheCountdown)
{
    panel.setRotationSeconds(5);
    test::runEventsFor(800ms);
    panel.setRotationSeconds(5);
    // 4600 leaves room above the 4.49 s worst case of a countdown that was kept.
    EXPECT_LE(panel.rotationTimer().remainingTime(), 4600);
}

TEST_F(PanelTest, OtherIntervalRestartsTheCountdown)
{
    panel.setRotationSeconds(5);
    test::runEventsFor(800ms);
    panel.setRotationSeconds(6);
    // A countdown kept from the 5 s timer would have at most about 4.5 s left, well below this
    // bound.
    EXPECT_GE(panel.rotationTimer().remainingTime(), 5650);
}

TEST_F(PanelTest, IntervalAfterAStopStartsAgain)
{
    panel.setRotationSeconds(5);
    // The stop must be noticed, so that setting the same 5 s as before starts the timer again
    // instead of being treated as unchanged.
    panel.setRotationSeconds(0);
    panel.setRotationSeconds(5);
    EXPECT_TRUE(panel.rotationTimer().isActive());
}

} // namespace
} // namespace sponsor
