// Report template files no designer would save, met by "Show Report" and
// "Design Report": each is refused with a message naming the file, nothing
// is previewed, and the report keeps the layout it had.
#include "CaseName.h"
#include "ReportTestSupport.h"
#include "output/Report.h"
#include "output/ReportActions.h"
#include "output/ReportMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace output;

namespace {

// 1,048,576 bytes.
constexpr qsizetype mebibyte = 1024 * 1024;

// ASSERT inside this void helper returns from the helper only, but still marks the test failed.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// EXPECT is used because the function returns a value; a failed open is recorded and whatever
// readAll gives is still returned.
QByteArray shippedBytes()
{
    QFile file(shippedTemplatePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

struct HostileTemplate {
    const char* name;
    // Creates the hostile file at the given path before the buttons are tried.
    std::function<void(const QString& path)> make;
    const char* complaint; // part of the message after the file name
};

void PrintTo(const HostileTemplate& c, std::ostream* out)
{
    *out << c.name;
}

class HostileTemplates : public testing::TestWithParam<HostileTemplate> {
protected:
    HostileTemplates()
    {
        // A good template is loaded first, so there is a layout that the hostile file must not
        // replace.
        EXPECT_TRUE(designReport(ui, shippedTemplatePath(), report));
        // Connected after the first load, so the counter only sees loads caused by the hostile
        // file.
        QObject::connect(&report, &Report::layoutLoaded, [this] { ++loads; });
    }

    bool show(const QString& path)
    {
        return showReport(ReportContext{ui, table, usSettings()}, path, report,
                          [this](const FilledReport&) { ++previews; });
    }

    FakeUi ui;
    calc::ScheduleTable table = computeSchedule(ui);
    Report report;
    int loads = 0;
    int previews = 0;
    QTemporaryDir dir;
};

TEST_P(HostileTemplates, AreRefusedNamingTheFileAndTheLayoutStays)
{
    // Taken before the file is made, to compare once both buttons have refused it.
    const ReportLayout before = report.layout();
    const QString path = dir.filePath("Amortization.rtm");
    GetParam().make(path);

    EXPECT_FALSE(show(path));
    EXPECT_FALSE(designReport(ui, path, report));

    // Exactly one message for each button.
    ASSERT_EQ(ui.messages.size(), 2u);
    // Each message starts with the unreadable-template text, the path with native separators, and
    // ": ", followed by the case's complaint.
    const QString expected = QString::fromLatin1(message::templateUnreadable.data()) +
                             QDir::toNativeSeparators(path) + ": ";
    for (const std::string& shown : ui.messages) {
        const QString message = QString::fromStdString(shown);
        EXPECT_TRUE(message.startsWith(expected)) << shown;
        EXPECT_TRUE(message.contains(GetParam().complaint)) << shown;
    }
    EXPECT_EQ(previews, 0);
    // No layoutLoaded signal means neither button swapped the layout, even briefly.
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(report.layout(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileTemplates,
    testing::Values(
        HostileTemplate{"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); },
                        "folder"},
        HostileTemplate{"empty", [](const QString& path) { writeFile(path, {}); },
                        "line 1, column 1"},
        // A whole template, then blanks: valid JSON, but far too much of it.
        HostileTemplate{"fiftyMebibytes",
                        [](const QString& path) {
                            // The shipped template followed by 50 MiB of blanks.
                            writeFile(path, shippedBytes() + QByteArray(50 * mebibyte, ' '));
                        },
                        "too large"},
        HostileTemplate{"nestedAMillionDeep",
                        [](const QString& path) { writeFile(path, QByteArray(mebibyte, '[')); },
                        "line 1"},
        // Opening a pipe with no writer would wait for ever.
        HostileTemplate{"pipe",
                        [](const QString& path) {
                            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                        },
                        "not a regular file"},
        HostileTemplate{"endlessDevice",
                        [](const QString& path) {
                            // A symbolic link to /dev/zero, which never reaches an end.
                            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
                        },
                        "not a regular file"}),
    testsupport::caseName);

} // namespace
