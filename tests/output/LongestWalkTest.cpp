// The longest schedule the engine walks, 95,676 rows from January 2027 to
// December 9999, through the printed report and the spreadsheet export.
#include "ReportTestSupport.h"
#include "calc/ComputeAction.h"
#include "calc/Messages.h"
#include "output/FilledReport.h"
#include "output/ReportPdf.h"
#include "output/ReportTemplate.h"
#include "output/files/SafeFile.h"
#include "output/files/ScheduleWorkbook.h"
#include "output/files/WorkbookCheck.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace output;

namespace {

constexpr int rows = 95676;
constexpr int years = 9999 - 2027 + 1;

// No interest, one unit a month: the rows and the totals of the computation.
struct LongestLoan {
    calc::ScheduleTable table;
    calc::LoanResults results;
};

const LongestLoan& longestLoan()
{
    static const LongestLoan loan = [] {
        FakeUi ui;
        ui.texts[calc::LoanField::amount] = "95676";
        ui.texts[calc::LoanField::rate] = "0";
        ui.texts[calc::LoanField::term] = "95676";
        ui.texts[calc::LoanField::start] = ui.texts[calc::LoanField::extraOnceDate] = "2026-12-15";
        LongestLoan computed;
        computed.results = *calc::computeLoan(ui, usSettings(), computed.table);
        return computed;
    }();
    return loan;
}

const calc::ScheduleTable& longestWalk()
{
    return longestLoan().table;
}

// The last row of a sheet and its number of cells, "ROW CELLS", read by an
// independent reader.
QByteArray lastSheetRow(const QString& path, int sheet)
{
    QProcess reader;
    reader.start(QStringLiteral(PYTHON3),
                 {QStringLiteral(LAST_SHEET_ROW_SCRIPT), path, QString::number(sheet)});
    if (!reader.waitForFinished(60000))
        return "timeout";
    return reader.readAllStandardOutput().trimmed() + reader.readAllStandardError();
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

// The five header rows, then one sheet row per schedule row, six cells each;
// on the second sheet a heading row, then one row per year.
TEST(LongestWalk, FillsAWorkbookRowForEveryScheduleRowAndYear)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("longest.xlsx");
    const std::string native = QFile::encodeName(path).toStdString();
    const auto& byYear = longestLoan().results.totals.years;
    ASSERT_EQ(byYear.size(), std::size_t(years));
    const auto error = replaceFile(
        native,
        scheduleWorkbookWriter(longestWalk(), {byYear, &longestLoan().results.deal}, usSettings()));
    ASSERT_FALSE(error) << error->reason;
    const auto damage = checkWorkbook(native);
    ASSERT_FALSE(damage) << *damage;

    EXPECT_EQ(lastSheetRow(path, 1), QByteArray::number(rows + 5) + " 6");
    EXPECT_EQ(lastSheetRow(path, 2), QByteArray::number(years + 1) + " 6");
}
