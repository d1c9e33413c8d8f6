/*
 * Checks output::exportWorkbook, the "Excel Format" action. Each click saves a timestamped
 * workbook under the folder and hands its path to an opener. A fake opener records the request and
 * can be made to fail. RecordingUi collects the messages shown. The tests cover an empty table, a
 * table listener that follows the cursor, repeat exports, a failing opener, a folder that cannot
 * be made and a size limit during the save. Separate tests check where the default export folder
 * lies under a temporary HOME and XDG configuration, and how the workbook's name is built from the
 * export time.
 */
#include "output/SpreadsheetExport.h"

#include "CaseName.h"
#include "FileSizeLimit.h"
#include "FolderFiles.h"
#include "RecordingUi.h"
#include "Schedules.h"
#include "WorkbookDump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Stands in for the desktop: records what it was asked to open.
struct FakeOpener {
    bool succeeds = true;
    QStringList opened;

    output::WorkbookOpener function()
    {
        // Captures this, so the FakeOpener must outlive the function; the fixture holds both.
        return [this](const QString& path) {
            opened << path;
            return succeeds;
        };
    }
};

class CursorListener : public calc::ScheduleTable::Listener {
public:
    // -2 means cursorMoved was never called.
    int cursor = -2;
    void rowsReset() override {}
    void rowRemoved(int) override {}
    void cursorMoved(int row) override { cursor = row; }
};

using testsupport::FileSizeLimit;

class ExcelFormat : public testing::Test {
protected:
    std::optional<QString> click()
    {
        return output::exportWorkbook(ui, table, {loan.years, &loan.deal}, settings, folder,
                                      opener.function());
    }

    // One message naming the workbook's full path and saying why; nothing
    // opened, no file.
    void expectSaveFailureReported()
    {
        ASSERT_EQ(ui.messages.size(), 1u);
        const QString message = QString::fromStdString(ui.messages[0]);
        // The message must start with the quoted full path of a workbook inside folder, then `":
        // `. The folder is escaped because the temporary path may contain regex characters.
        EXPECT_TRUE(QRegularExpression("\"" + QRegularExpression::escape(folder) +
                                       R"(/Amortization [-0-9 ]+\.xlsx": )")
                        .match(message)
                        .hasMatch())
            << ui.messages[0];
        // Text after the first `": ` is the reason; it must not be empty.
        EXPECT_FALSE(message.section("\": ", 1).isEmpty()) << "no reason: " << ui.messages[0];
        EXPECT_TRUE(opener.opened.isEmpty());
        // Only the files the test put there may remain, so a failed save leaves no workbook
        // behind.
        EXPECT_EQ(filesUnder(root.path()), blockers);
    }

    QTemporaryDir root;
    // Does not exist yet; a successful export creates it.
    QString folder = root.filePath("cache");
    QStringList blockers; // files the test put under root
    RecordingUi ui;
    FakeOpener opener;
    ComputedLoan loan = computedLoan(10000, 6, 45, {2011, 8, 15});
    // Refers into loan, so loan must be declared above it to be built first.
    calc::ScheduleTable& table = loan.table;
    const calc::FormatSettings settings;
};

TEST_F(ExcelFormat, NoRowsIsAnAdvisory)
{
    table.replaceRows({});
    EXPECT_FALSE(click());
    // An empty table gives this one message and creates no file.
    EXPECT_EQ(ui.messages, std::vector<std::string>{"ADVISORY : No records to process"});
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(filesUnder(root.path()).isEmpty());
}

TEST_F(ExcelFormat, SavesANewWorkbookAndOpensIt)
{
    const auto path = click();
    ASSERT_TRUE(path);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(opener.opened, QStringList{*path});
    const QString name = QFileInfo(*path).fileName();
    EXPECT_TRUE(QRegularExpression(R"(^Amortization \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.xlsx$)")
                    .match(name)
                    .hasMatch())
        << name.toStdString();
    EXPECT_EQ(filesUnder(folder), QStringList{name});
    const WorkbookDump dump = WorkbookDump::read(*path);
    EXPECT_EQ(dump.error(), QString());
    // 5 header and heading rows plus 45 payment rows.
    EXPECT_EQ(dump.rowCount(), 50);
    EXPECT_EQ(dump.sheetNames(), (QStringList{"Sheet1", "By Year", "Deal"}));
    // Payments from 09/2011 to 05/2015 span five years, plus the heading row.
    EXPECT_EQ(WorkbookDump::read(*path, 2).rowCount(), 1 + 5) << "2011 to 2015";
}

TEST_F(ExcelFormat, LeavesTheCursorOnTheLastRow)
{
    CursorListener grid;
    table.addListener(&grid);
    // Starts the cursor mid-table; the export must leave it on index 44, the last of 45 rows, and
    // tell the listener.
    table.moveTo(3);
    ASSERT_TRUE(click());
    EXPECT_EQ(table.cursor(), 44);
    EXPECT_TRUE(table.eof());
    EXPECT_EQ(grid.cursor, 44) << "the grid shows the last row selected";
    table.removeListener(&grid);
}

TEST_F(ExcelFormat, ExportingTwiceGivesTwoWorkbooks)
{
    const auto first = click();
    // After the first export the cursor is on the last row, so one row is removed and the second
    // workbook has 5 + 44 = 49 rows.
    table.deleteCurrent(); // the second export sees one row less
    const auto second = click();
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(filesUnder(folder).size(), 2);
    EXPECT_EQ(WorkbookDump::read(*first).rowCount(), 50);
    EXPECT_EQ(WorkbookDump::read(*second).rowCount(), 49);
}

TEST_F(ExcelFormat, WithoutAnApplicationSaysWhereTheWorkbookIs)
{
    // When the opener fails, the workbook is still kept and the message gives its path.
    opener.succeeds = false;
    const auto path = click();
    ASSERT_TRUE(path);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(ui.messages[0]).contains(*path)) << ui.messages[0];
    EXPECT_TRUE(QFile::exists(*path));
}

TEST_F(ExcelFormat, UnwritableFolderSaysWhy)
{
    QFile blocker(root.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blockers << "file";
    // A plain file named "file" stands where a folder is needed, so "file/cache" cannot be
    // created.
    folder = root.filePath("file/cache");
    EXPECT_FALSE(click());
    expectSaveFailureReported();
    // The cursor still ends on the last row even though the save fails.
    EXPECT_EQ(table.cursor(), 44);
}

TEST_F(ExcelFormat, FullDiskSaysWhyAndLeavesNoPartialFile)
{
    table.replaceRows(computedRows(10000, 6, 1200, {2026, 12, 11}));
    std::optional<QString> path;
    {
        // The limit object lives only for the click; the 1200-row schedule makes a workbook larger
        // than 16 KiB.
        const FileSizeLimit fullAfter(16 * 1024);
        path = click();
    }
    EXPECT_FALSE(path);
    expectSaveFailureReported();
}

// Sets an environment variable for the test's time.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const QString& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable()
    {
        // Restores the old value, or removes the variable when there was none before.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Where "Excel Format" saves: "Calvorin" in the documents folder that the
// user's XDG configuration names, else in ~/Documents.
struct FolderCase {
    const char* name;
    const char* userDirs; // the content of user-dirs.dirs; nullptr: there is none
    const char* expected; // under the home folder
};

void PrintTo(const FolderCase& c, std::ostream* out)
{
    *out << c.name;
}

class ExportFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(ExportFolder, IsCalvorinInTheDocumentsFolder)
{
    const FolderCase& c = GetParam();
    QTemporaryDir home;
    const EnvironmentVariable homeVariable("HOME", home.path());
    // Points the XDG configuration into the temporary home, so only the user-dirs.dirs written
    // below can be read.
    const EnvironmentVariable configVariable("XDG_CONFIG_HOME", home.filePath(".config"));
    // With no content the .config folder is not created, so the default Documents folder applies.
    if (c.userDirs) {
        ASSERT_TRUE(QDir(home.path()).mkdir(".config"));
        QFile dirs(home.filePath(".config/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write(c.userDirs);
    }
    EXPECT_EQ(output::defaultExportFolder(), home.filePath(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, ExportFolder,
                         testing::Values(FolderCase{"NotConfigured", nullptr, "Documents/Calvorin"},
                                         FolderCase{"Configured",
                                                    "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n",
                                                    "Papers/Calvorin"},
                                         FolderCase{"ConfiguredWithSpaces",
                                                    "# written by xdg-user-dirs-update\n"
                                                    "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                    "XDG_DOCUMENTS_DIR=\"$HOME/My Documents\"\n",
                                                    "My Documents/Calvorin"}),
                         testsupport::caseName);

TEST(WorkbookStem, NamesTheTimeOfTheExport)
{
    // Dashes replace the colons of the time, and each field is zero-padded: 7 seconds gives "07".
    EXPECT_EQ(output::detail::workbookStem(QDateTime({2026, 12, 11}, {14, 35, 7})),
              "Amortization 2026-12-11 14-35-07");
}

} // namespace
