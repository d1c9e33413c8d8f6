/*
 * Runs the amortize tool once printing its schedule as CSV and once with --xlsx, then reads the
 * workbook back with WorkbookDump. The tests check that the workbook holds the same rows as the
 * CSV, and that it replaces an existing file. They also check that an unwritable path gives exit
 * code 1 and leaves no file.
 */
#include "FolderFiles.h"
#include "WorkbookDump.h"
#include "calc/NumberFormat.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun amortize(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(AMORTIZE), arguments);
    process.waitForFinished(60000);
    // Both output streams are kept, so a test can check that writing a workbook prints nothing.
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

const QStringList loan = {"--amount", "25000",   "--rate",  "7.25",      "--term",
                          "5",        "--years", "--start", "2011-08-15"};

TEST(AmortizeXlsx, WritesTheRowsItWouldPrint)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("loan.xlsx");
    const ToolRun printed = amortize(loan);
    const ToolRun written = amortize(loan + QStringList{"--xlsx", path});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_TRUE(written.out.isEmpty());

    const WorkbookDump dump = WorkbookDump::read(path);
    ASSERT_EQ(dump.error(), QString());
    EXPECT_EQ(dump.sheetNames(), (QStringList{"Sheet1", "By Year", "Deal"}));
    EXPECT_EQ(WorkbookDump::read(path, 2).rowCount(), 1 + 6) << "2011 to 2016";
    const QList<QByteArray> lines = printed.out.trimmed().split('\n');
    ASSERT_EQ(dump.rowCount(), 5 + lines.size() - 1);
    for (int line = 1; line < lines.size(); ++line) {
        const QList<QByteArray> fields = lines[line].split(',');
        const int row = 5 + line;
        EXPECT_EQ(dump.cell(row, 1).value("value").toString(), fields[0]) << row;
        // Each number cell, turned back into text under default settings, must equal the printed
        // field exactly, so the cell holds the very value the text shows.
        for (int column = 2; column <= 6; ++column)
            EXPECT_EQ(calc::floatToText(dump.cell(row, column).value("value").toDouble(), {}),
                      fields[column - 1].toStdString())
                << row << ", " << column;
    }
}

TEST(AmortizeXlsx, ReplacesTheNamedFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("loan.xlsx");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an old export");
    old.close();

    const ToolRun run = amortize(loan + QStringList{"--xlsx", path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(WorkbookDump::read(path).error(), QString());
    // Only the new workbook remains: the old bytes are gone and no other file is left beside it.
    EXPECT_EQ(filesUnder(folder.path()), QStringList{"loan.xlsx"});
}

TEST(AmortizeXlsx, UnwritablePathFailsAndLeavesNoFile)
{
    QTemporaryDir folder;
    QFile blocker(folder.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // The parent of this path is a plain file, so no folder can hold the workbook there.
    const ToolRun run = amortize(loan + QStringList{"--xlsx", folder.filePath("file/loan.xlsx")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("--xlsx")) << run.err.toStdString();
    EXPECT_EQ(filesUnder(folder.path()), QStringList{"file"});
}

} // namespace
