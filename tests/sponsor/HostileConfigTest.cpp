// CONFIG.INI files no editor would write: the activation still reads what it
// can, falls back where it cannot, and finishes.
#include "TestSupport.h"
#include "sponsor/WindowConfiguration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace sponsor {
namespace {

using namespace Qt::StringLiterals;

// The cases are sized around 1 MiB: a file of exactly this size is still read, and one byte more
// is expected to be ignored entirely.
constexpr qsizetype mebibyte = 1024 * 1024;

// companyCaption starts as "previous", so an expected null caption shows that the activation
// actually set it rather than leaving it untouched.
class FakeWindow : public ConfiguredWindow {
public:
    void setCaption(const QString& text) override { caption = text; }
    void setCompanyLinkCaption(const QString& text) override { companyCaption = text; }

    QString caption;
    QString companyCaption = u"previous"_s;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate makes the written bytes replace whatever a previous write left at the path.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The same bytes on every run, so that a failure can be repeated.
QByteArray randomBytes(qsizetype size)
{
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    // Uninitialized skips zero-filling, since the loop overwrites every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = static_cast<char>(byte(generator));
    return bytes;
}

// make creates whatever sits at the path (a file, pipe, link or folder). The two captions are what
// the window must hold after activation.
struct ConfigCase : test::NamedCase {
    std::function<void(const QString& path)> make;
    QString caption;
    QString companyCaption;
};

class HostileConfig : public ::testing::TestWithParam<ConfigCase> {
protected:
    // The defaults checked below, such as a rotation of "30", must come from a fresh Settings and
    // not from an earlier case.
    HostileConfig() { Settings::process() = Settings{}; }

    QTemporaryDir folder;
    FakeWindow window;
    test::FakeAdView view;
    // Members initialize in declaration order, so folder exists before the panel takes its path.
    AdPanel panel{view, folder.path()};
};

TEST_P(HostileConfig, GivesASaneTitleAndTheDefaults)
{
    const QString path = QDir(folder.path()).filePath(u"CONFIG.INI"_s);
    GetParam().make(path);
    // Must return for every case, including a pipe with no writer and a link to an endless device.
    applyConfiguration(path, window, panel);
    EXPECT_EQ(window.caption, GetParam().caption);
    EXPECT_EQ(window.companyCaption, GetParam().companyCaption);
    EXPECT_EQ(Settings::process().AdRotateSeconds, u"30"_s);
    // The default of 30 seconds becomes 30 × 1000 = 30000 ms on the rotation timer.
    EXPECT_EQ(panel.rotationTimer().interval(), 30000);
    // Even when nothing is read, the activation still shows a message.
    ASSERT_FALSE(view.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileConfig,
    ::testing::Values(
        ConfigCase{"aMebibyteOfRandomBytes",
                   [](const QString& path) { writeFile(path, randomBytes(mebibyte)); },
                   u"Calvorin"_s, QString()},
        ConfigCase{"randomBytesBeforeTheSection",
                   [](const QString& path) {
                       // The leading line end closes whatever line the random bytes left open, so
                       // "[GENERAL]" starts a line of its own.
                       const QByteArray section =
                           "\r\n[GENERAL]\r\nID_13=Survivor\r\nID_2=Acme\r\n";
                       // Random bytes plus the section total exactly one mebibyte, which is at the
                       // limit but not over it.
                       writeFile(path, randomBytes(mebibyte - section.size()) + section);
                   },
                   u"Survivor"_s, u"Acme"_s},
        // A value is cut to its first 2,047 characters.
        ConfigCase{"aValueAsLargeAsTheFileMayBe",
                   [](const QString& path) {
                       const QByteArray head = "[GENERAL]\nID_2=Acme\nID_13=";
                       // The head plus the 'T's total exactly one mebibyte, so the title value
                       // runs to the end of the file.
                       writeFile(path, head + QByteArray(mebibyte - head.size(), 'T'));
                   },
                   QString(2047, u'T'), u"Acme"_s},
        ConfigCase{"aMebibyteWithoutALineEnd",
                   [](const QString& path) { writeFile(path, QByteArray(mebibyte, '[')); },
                   u"Calvorin"_s, QString()},
        // Larger than any configuration: not read at all.
        ConfigCase{"oneByteOverAMebibyte",
                   [](const QString& path) {
                       const QByteArray head = "[GENERAL]\nID_13=Too large\n";
                       // The total is 1,048,577 bytes, one over the limit, so even the well-formed
                       // head is not used and the caption falls back.
                       writeFile(path, head + QByteArray(mebibyte + 1 - head.size(), ' '));
                   },
                   u"Calvorin"_s, QString()},
        // Opening a pipe would wait for a writer; a device never ends.
        ConfigCase{
            "aPipe",
            [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0); },
            u"Calvorin"_s, QString()},
        ConfigCase{"aDevice",
                   [](const QString& path) { ASSERT_TRUE(QFile::link(u"/dev/zero"_s, path)); },
                   u"Calvorin"_s, QString()},
        ConfigCase{"aFolder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); },
                   u"Calvorin"_s, QString()}),
    testsupport::caseName);

} // namespace
} // namespace sponsor
