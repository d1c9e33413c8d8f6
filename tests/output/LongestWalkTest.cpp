// The longest schedule the engine walks, 95,676 rows from January 2027 to
// December 9999, through the printed report and the spreadsheet export.
#include "ReportTestSupport.h"
#include "calc/Messages.h"
#include "output/FilledReport.h"
#include "output/ReportPdf.h"
#include "output/ReportTemplate.h"
#include "output/SafeFile.h"
#include "output/ScheduleWorkbook.h"
#include "output/WorkbookCheck.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace output;

namespace {

constexpr int rows = 95676;

// No interest, one unit a month.
const calc::ScheduleTable& longestWalk()
{
    static const calc::ScheduleTable table = [] {
        FakeUi ui;
        ui.texts[calc::InputField::loanAmount] = "95676";
        ui.texts[calc::InputField::interestRate] = "0";
        ui.texts[calc::InputField::term] = "95676";
        calc::LoanChoices choices;
        choices.dateStart = choices.dateSpec = {2026, 12, 15};
        return computeSchedule(ui, choices);
    }();
    return table;
}

} // namespace

TEST(LongestWalk, IsTheWholeSchedule)
{
    const calc::ScheduleTable& table = longestWalk();
    ASSERT_EQ(table.recordCount(), rows);
    EXPECT_EQ(table.row(0).date.view(), "01/2027");
    EXPECT_EQ(table.row(rows - 1).date.view(), "12/9999");
}

// 30 rows to a Letter page under the header: 3,190 pages, the last with the
// final six rows.
TEST(LongestWalk, PrintsEveryRowToTheLastPage)
{
    const auto layout = loadTemplateFile(shippedTemplatePath());
    ASSERT_TRUE(std::holds_alternative<ReportLayout>(layout));
    const FilledReport report{std::get<ReportLayout>(layout), &longestWalk(), usSettings()};
    QTemporaryDir dir;
    const QString path = dir.filePath("longest.pdf");
    const auto error = writeReportPdf(report, path);
    ASSERT_FALSE(error) << error->toStdString();

    const int pages = pdfPageCount(path);
    EXPECT_EQ(pages, 3190);
    const QString lastPage = pdfText(path, pages);
    EXPECT_TRUE(lastPage.contains("07/9999")) << lastPage.toStdString();
    EXPECT_TRUE(lastPage.contains("12/9999")) << lastPage.toStdString();
    EXPECT_FALSE(lastPage.contains("06/9999")) << lastPage.toStdString();
}

// The five header rows, then one sheet row per schedule row, six cells each.
TEST(LongestWalk, FillsAWorkbookRowForEveryScheduleRow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("longest.xlsx");
    const std::string native = QFile::encodeName(path).toStdString();
    const auto error = replaceFile(native, scheduleWorkbookWriter(longestWalk(), usSettings()));
    ASSERT_FALSE(error) << error->reason;
    const auto damage = checkWorkbook(native);
    ASSERT_FALSE(damage) << *damage;

    QProcess reader;
    reader.start(QStringLiteral(PYTHON3), {QStringLiteral(LAST_SHEET_ROW_SCRIPT), path});
    ASSERT_TRUE(reader.waitForFinished(60000));
    EXPECT_EQ(reader.readAllStandardOutput().trimmed(), QByteArray::number(rows + 5) + " 6")
        << reader.readAllStandardError().toStdString();
}
