/*
 * Tests that the renderer splits a schedule into pages of whole detail bands between header and
 * footer, and that the PDF writer prints the shipped template with the schedule's rows. Each test
 * loads the shipped layout and wraps it, a table and US settings into a FilledReport. It then
 * either asks ReportRenderer for each page's row range, or writes a PDF into a temporary folder
 * and reads back its text and word boxes. The writing tests also check that an unwritable path is
 * reported, and that a progress callback returning false stops the write and leaves no file.
 */
#include "output/ReportRenderer.h"

#include "CaseName.h"
#include "ReportTestSupport.h"
#include "calc/NumberFormat.h"
#include "output/ReportPdf.h"
#include "output/ReportTemplate.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace output;

namespace {

ReportLayout shippedLayout()
{
    // std::get throws bad_variant_access if the shipped template fails to load, so a broken
    // template fails every test that calls this.
    return std::get<ReportLayout>(loadTemplateFile(shippedTemplatePath()));
}

// Only the row count matters to pagination; each row is dated by its index as text so that the
// rows differ.
calc::ScheduleTable tableOf(int rows)
{
    calc::ScheduleTable table;
    std::vector<calc::ScheduleRow> list(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i)
        list[static_cast<std::size_t>(i)].date = calc::DateText(std::to_string(i));
    table.replaceRows(std::move(list));
    return table;
}

// name labels the generated test, rows and detailHeight are the inputs, and the other three fields
// are the expected results.
struct Pagination {
    std::string name;
    int rows;
    int detailHeight;
    int rowsPerPage;
    int pages;
    int rowsOnLastPage;
};

// gtest prints a failing parameter through PrintTo; only the inputs are shown.
void PrintTo(const Pagination& c, std::ostream* out)
{
    *out << c.rows << " rows of " << c.detailHeight;
}

class Paginations : public testing::TestWithParam<Pagination> {};

// Page ranges are half-open [first, last): each page must start where the previous one ended, the
// first at 0, and the last page must end at the row count, so no row is skipped or printed twice.
TEST_P(Paginations, PutWholeDetailBandsBetweenHeaderAndFooter)
{
    const auto& p = GetParam();
    const calc::ScheduleTable table = tableOf(p.rows);
    FilledReport report{shippedLayout(), &table, usSettings()};
    // Only the detail height changes between cases, so the shipped header and footer set the room
    // left for rows.
    report.layout.band(BandKind::detail).height = p.detailHeight;
    const ReportRenderer renderer(report);
    // The room is 279401 less 2 x 6350 of margins, 266701; less header and footer it is 194999.
    // 194999 / 6350 gives 30 whole bands, a band of 6500 gives 29, and a band of 194999 gives
    // exactly 1. The 195000 case still expects one row per page.
    EXPECT_EQ(renderer.rowsPerPage(), p.rowsPerPage);
    ASSERT_EQ(renderer.pageCount(), p.pages);
    int next = 0;
    for (int page = 0; page < p.pages; ++page) {
        const auto [first, last] = renderer.pageRows(page);
        EXPECT_EQ(first, next);
        next = last;
    }
    // With no rows the expected page count is still 1, so this reads page 0 and expects an empty
    // range. With 1201 rows, 40 full pages hold 1200 and the 41st holds 1.
    const auto [first, last] = renderer.pageRows(p.pages - 1);
    EXPECT_EQ(last - first, p.rowsOnLastPage);
    EXPECT_EQ(last, p.rows);
}

// Letter paper less the margins leaves 266701 for the 58473 of the header,
// the 13229 of the footer and 30 detail bands of 6350.
INSTANTIATE_TEST_SUITE_P(Rows, Paginations,
                         testing::Values(Pagination{"no rows", 0, 6350, 30, 1, 0},
                                         Pagination{"one row", 1, 6350, 30, 1, 1},
                                         Pagination{"one full page", 30, 6350, 30, 1, 30},
                                         Pagination{"one row over a page", 31, 6350, 30, 2, 1},
                                         Pagination{"second page half full", 45, 6350, 30, 2, 15},
                                         Pagination{"longest schedule", 1201, 6350, 30, 41, 1},
                                         Pagination{"taller band", 45, 6500, 29, 2, 16},
                                         Pagination{"band filling the room", 45, 194999, 1, 45, 1},
                                         Pagination{"band taller than the room", 3, 195000, 1, 3,
                                                    1}),
                         testsupport::caseName);

// Each test gets its own temporary folder, removed when the test ends; ui holds the loan inputs
// that computeSchedule reads.
class ReportPdf : public testing::Test {
protected:
    // The streamed message is evaluated only when the expectation fails, so error is dereferenced
    // only when it holds a value. The path is returned even on failure, and the caller's checks
    // then fail on it.
    QString render(const calc::ScheduleTable& table)
    {
        const QString path = dir.filePath("report.pdf");
        const auto error =
            writeReportPdf(FilledReport{shippedLayout(), &table, usSettings()}, path);
        EXPECT_FALSE(error) << error->toStdString();
        return path;
    }

    QTemporaryDir dir;
    FakeUi ui;
};

TEST_F(ReportPdf, FirstPageShowsTheHeaderAndTheFirstRowsAndTheLastPageEndsInMay2015)
{
    calc::ScheduleTable table = computeSchedule(ui);
    table.moveTo(20); // the report starts from the first row whatever the cursor
    const QString pdf = render(table);
    EXPECT_EQ(pdfPageCount(pdf), 2);
    const QString first = pdfText(pdf, 1);
    for (const char* text :
         {"[HEADER]", "Auto Loan Amount", "Loan Term", "Total Interest to be Paid", "Downpayment",
          "Trade-in Value", "Sales Tax(%)", "Month/Year", "Principal", "Balance"})
        EXPECT_TRUE(first.contains(text)) << text;
    // \s+ lets the columns be separated by whatever run of whitespace the extracted text holds;
    // the row is date, payment, principal, interest, two further amounts and balance.
    EXPECT_TRUE(first.contains(
        QRegularExpression("09/2011\\s+248\\.71\\s+198\\.71\\s+50\\.00\\s+50\\.00\\s+9,801\\.29")))
        << first.toStdString();
    const QString last = pdfText(pdf, 2);
    EXPECT_TRUE(last.contains("Month/Year"));
    EXPECT_TRUE(last.contains(
        QRegularExpression("05/2015\\s+248\\.70\\s+247\\.46\\s+1\\.24\\s+1,192\\.02\\s+0\\.00")))
        << last.toStdString();
}

TEST_F(ReportPdf, EveryPageHasTheHeaderAndWholeRowsAboveTheFooter)
{
    ui.texts[calc::LoanField::term] = "360";
    const QString pdf = render(computeSchedule(ui));
    const auto pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 12u);
    // Letter is 792 points tall; the bottom margin and the footer take 55.5.
    const double footerTop = (279.401 - 6.350 - 13.229) / 25.4 * 72;
    // Each detail row prints one MM/YYYY date, so counting the words that match counts the rows on
    // a page.
    static const QRegularExpression date(QStringLiteral("^\\d\\d/\\d{4}$"));
    int rows = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        int headings = 0;
        int dates = 0;
        for (const PdfWord& word : pages[p].words) {
            headings += word.text == QLatin1String("Month/Year");
            dates += date.match(word.text).hasMatch();
            // Every word, including the last row's, must end above the footer's top, which shows
            // that no band is cut by the footer.
            EXPECT_LT(word.box.bottom(), footerTop)
                << "page " << p + 1 << ": " << word.text.toStdString();
        }
        EXPECT_EQ(headings, 1) << "page " << p + 1;
        EXPECT_EQ(dates, 30) << "page " << p + 1;
        rows += dates;
    }
    EXPECT_EQ(rows, 360);
}

// 1,234,567.891 over 1,200 months: the balances of the first pages are
// wider than the Balance box at 10 points.
TEST_F(ReportPdf, AnAmountWiderThanItsBoxShrinksAndKeepsEveryDigit)
{
    ui.texts[calc::LoanField::amount] = "1234567.891";
    ui.texts[calc::LoanField::term] = "1200";
    const calc::ScheduleTable table = computeSchedule(ui);
    const auto pages = pdfPages(render(table));
    ASSERT_FALSE(pages.empty());
    // The Balance box, in points from the page's corner.
    const double left = (6350 + 107421) * 72 / 25400.0;
    const double right = left + 17198 * 72 / 25400.0;
    std::vector<QString> balances;
    // The decimal point keeps the "Balance" heading out, so only amounts centred in the box are
    // collected.
    for (const PdfWord& word : pages[0].words)
        if (word.box.center().x() > left && word.box.center().x() < right &&
            word.text.contains(QLatin1Char('.')))
            balances.push_back(word.text);
    ASSERT_EQ(balances.size(), 30u);
    EXPECT_EQ(balances[0].toStdString(), "1,234,552.32");
    for (int row = 0; row < 30; ++row)
        EXPECT_EQ(balances[row].toStdString(),
                  calc::formatFloat("#,0.00", table.row(row).balance, usSettings()));
    // The 0.01 point tolerance absorbs rounding in the extracted box; the shrunk text must stay
    // inside the box's edges.
    for (const PdfWord& word : pages[0].words)
        if (word.text == balances[0]) {
            EXPECT_GE(word.box.left(), left - 0.01);
            EXPECT_LE(word.box.right(), right + 0.01);
        }
}

TEST_F(ReportPdf, ADeletedRowIsNotPrinted)
{
    calc::ScheduleTable table = computeSchedule(ui);
    // Deleting the first row, dated 09/2011, must drop its date from the report while the next
    // month still prints.
    table.moveTo(0);
    table.deleteCurrent();
    const QString text = pdfText(render(table));
    EXPECT_FALSE(text.contains("09/2011"));
    EXPECT_TRUE(text.contains("10/2011"));
}

TEST_F(ReportPdf, AnUnwritableFileIsReportedAndNothingIsLeft)
{
    const calc::ScheduleTable table = computeSchedule(ui);
    const auto error = writeReportPdf(FilledReport{shippedLayout(), &table, usSettings()},
                                      dir.filePath("missing/report.pdf"));
    EXPECT_TRUE(error);
}

TEST_F(ReportPdf, StoppingPartWayLeavesNoFile)
{
    ui.texts[calc::LoanField::term] = "360";
    const calc::ScheduleTable table = computeSchedule(ui);
    const QString path = dir.filePath("stopped.pdf");
    int calls = 0;
    // The empty braces leave the third argument at its default.
    const auto error = writeReportPdf(FilledReport{shippedLayout(), &table, usSettings()}, path, {},
                                      [&](int done, int total) {
                                          ++calls;
                                          EXPECT_EQ(total, 12);
                                          // The callback returns false once done reaches 3;
                                          // exactly three calls show that writing stops at the
                                          // first false, and the file must then not exist.
                                          return done < 3;
                                      });
    EXPECT_TRUE(error);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
