// Message servers that never finish: the panel's loader gives up on its own,
// the fallback texts show, and the activation never waits for the page.
#include "PageServer.h"
#include "TestSupport.h"
#include "sponsor/AdPanel.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sponsor {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using test::PageResponse;
using test::Tail;

const AdMessage fallback{u"Fallback headline"_s, u"Fallback description"_s, u"fallback.example"_s};

void useFallback()
{
    Settings settings;
    settings.DefaultAdHeadline = fallback.headline;
    settings.DefaultAdDescription = fallback.description;
    settings.DefaultAdUrlText = fallback.urlText;
    Settings::process() = settings;
}

struct EndlessCase : test::NamedCase {
    Tail tail;
    // The limit that ends the load: a short timeout, or the 1 MiB cap
    // behind the usual 15 s.
    std::chrono::milliseconds timeout;
};

class EndlessPage : public ::testing::TestWithParam<EndlessCase> {
protected:
    EndlessPage() { useFallback(); }

    PageLimits limits() const
    {
        PageLimits limits;
        limits.timeout = GetParam().timeout;
        return limits;
    }

    QTemporaryDir folder;
    test::FakeAdView view;
    AdPanel panel{view, folder.path(), limits()};
    test::PageServer server;
};

TEST_P(EndlessPage, IsGivenUpAndTheFallbackShows)
{
    int completions = 0;
    QObject::connect(&panel.pageLoader(), &PageLoader::documentComplete,
                     [&completions] { ++completions; });
    server.serve("/ads", PageResponse::endless(GetParam().tail));
    Settings::process().AdPageUrl = server.url("/ads");

    panel.activate(Settings::process());
    // The activation has returned with the fallback shown, long before any
    // limit could end the load.
    EXPECT_EQ(completions, 0);
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown.back(), fallback);

    ASSERT_TRUE(test::waitUntil([&] { return completions > 0; }, 10s))
        << "the loader never gave up";
    EXPECT_EQ(view.shown.back(), fallback);
    EXPECT_TRUE(panel.pageLines().hasText());
    panel.rotateMessage();
    EXPECT_EQ(view.shown.back(), fallback);
    // Nothing more arrives from the abandoned load, and the loader took
    // little more than its cap: the rest of a flood stayed in the sockets'
    // buffers instead of piling up in the program's memory.
    test::runEventsFor(300ms);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(server.sentBytes(), 16 * 1024 * 1024);
}

INSTANTIATE_TEST_SUITE_P(Servers, EndlessPage,
                         ::testing::Values(EndlessCase{"bodyFlood", Tail::flood, 15s},
                                           EndlessCase{"headersThenNothing", Tail::stall, 500ms},
                                           EndlessCase{"bodyDrip", Tail::drip, 500ms},
                                           EndlessCase{"headerFlood", Tail::headers, 500ms}),
                         testsupport::caseName);

struct SpecialFileCase : test::NamedCase {
    std::function<void(const QString& path)> make;
};

class SpecialFilePage : public ::testing::TestWithParam<SpecialFileCase> {};

// A page address naming a pipe or a device beside the program: the load
// fails soon instead of waiting for a writer or reading without end.
TEST_P(SpecialFilePage, IsGivenUpAndTheFallbackShows)
{
    useFallback();
    QTemporaryDir folder;
    test::FakeAdView view;
    AdPanel panel(view, folder.path());
    int completions = 0;
    QObject::connect(&panel.pageLoader(), &PageLoader::documentComplete,
                     [&completions] { ++completions; });
    GetParam().make(QDir(folder.path()).filePath(u"ads.html"_s));
    Settings::process().AdPageUrl = u"ads.html"_s;

    panel.activate(Settings::process());
    ASSERT_TRUE(test::waitUntil([&] { return completions > 0; }, 10s))
        << "the loader never gave up";
    EXPECT_EQ(view.shown.back(), fallback);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SpecialFilePage,
    ::testing::Values(SpecialFileCase{"aPipe",
                                      [](const QString& path) {
                                          ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0);
                                      }},
                      SpecialFileCase{"aDevice",
                                      [](const QString& path) {
                                          ASSERT_TRUE(QFile::link(u"/dev/zero"_s, path));
                                      }}),
    testsupport::caseName);

} // namespace
} // namespace sponsor
