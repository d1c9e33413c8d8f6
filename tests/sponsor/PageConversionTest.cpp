// Turning a loaded page into text happens away from the window's thread:
// events go on while it runs, its text arrives on the loader's thread, and
// the text of a page that a later navigation replaced never arrives.
#include "TestSupport.h"
#include "sponsor/PageLoader.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>

namespace sponsor {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// A converter that holds a page whose body is "slow" until released, and
// gives any page's body back as its text.
class HeldConverter {
public:
    PageLoader::TextConverter converter()
    {
        return [this](QByteArrayView body, QStringView) -> std::optional<QString> {
            const bool onWindowThread = QThread::currentThread() == windowThread_;
            ranOnWindowThread_ = ranOnWindowThread_ || onWindowThread;
            // Holding the window's own thread would hang the test.
            if (body == "slow" && !onWindowThread) {
                holding_ = true;
                released_.tryAcquire(1, 10000);
            }
            return QString::fromLatin1(body);
        };
    }

    void release() { released_.release(); }
    bool holding() const { return holding_; }
    bool ranOnWindowThread() const { return ranOnWindowThread_; }

private:
    QThread* windowThread_ = QThread::currentThread();
    QSemaphore released_;
    std::atomic<bool> holding_ = false;
    std::atomic<bool> ranOnWindowThread_ = false;
};

class PageConversion : public ::testing::Test {
protected:
    PageConversion()
    {
        // Room for a second conversion while the test holds one.
        QThreadPool* pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(std::max(pool->maxThreadCount(), 2));
        for (const char* name : {"slow", "fast"}) {
            QFile page(QDir(folder.path()).filePath(QString::fromLatin1(name) + u".txt"_s));
            EXPECT_TRUE(page.open(QIODevice::WriteOnly));
            page.write(name);
        }
        loader.setTextConverter(held.converter());
        QObject::connect(&loader, &PageLoader::documentComplete, [this](const QString& text) {
            completed << text;
            completedOnWindowThread = QThread::currentThread() == windowThread;
        });
    }

    ~PageConversion() override
    {
        // A held conversion must not outlive the converter it calls.
        held.release();
        QThreadPool::globalInstance()->waitForDone();
    }

    QThread* const windowThread = QThread::currentThread();
    QTemporaryDir folder;
    HeldConverter held;
    PageLoader loader{folder.path()};
    QStringList completed;
    bool completedOnWindowThread = false;
};

TEST_F(PageConversion, RunsOffTheWindowThreadWhileEventsGoOn)
{
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);

    loader.navigate(u"slow.txt"_s);
    ASSERT_TRUE(test::waitUntil([&] { return held.holding() || !completed.isEmpty(); }));
    EXPECT_FALSE(held.ranOnWindowThread());
    // The window's events run while the page is still being converted.
    const int ticksBefore = ticks;
    EXPECT_TRUE(test::waitUntil([&] { return ticks >= ticksBefore + 3; }, 2s));
    EXPECT_TRUE(completed.isEmpty());

    held.release();
    ASSERT_TRUE(test::waitUntil([&] { return !completed.isEmpty(); }));
    EXPECT_EQ(completed, QStringList{u"slow"_s});
    EXPECT_TRUE(completedOnWindowThread);
}

struct LaterNavigation : test::NamedCase {
    QString address;
    QString text; // what the later navigation completes with
};

class SupersededConversion : public PageConversion,
                             public ::testing::WithParamInterface<LaterNavigation> {};

TEST_P(SupersededConversion, NeverDeliversItsText)
{
    loader.navigate(u"slow.txt"_s);
    ASSERT_TRUE(test::waitUntil([&] { return held.holding() || !completed.isEmpty(); }));
    loader.navigate(GetParam().address);
    ASSERT_TRUE(test::waitUntil([&] { return !completed.isEmpty(); }));

    held.release();
    QThreadPool::globalInstance()->waitForDone();
    test::runEventsFor(200ms);
    EXPECT_EQ(completed, QStringList{GetParam().text});
}

INSTANTIATE_TEST_SUITE_P(
    Navigations, SupersededConversion,
    ::testing::Values(LaterNavigation{"toAnotherPage", u"fast.txt"_s, u"fast"_s},
                      LaterNavigation{"toAMissingPage", u"missing.txt"_s, QString()}),
    testsupport::caseName);

} // namespace
} // namespace sponsor
