/*
 * Checks the workbook that output::writeScheduleWorkbook writes by reading it back with
 * WorkbookDump, one sheet per read. The schedule sheet is checked for its merged header, heading
 * row, column widths and formats, and for cells whose numbers match what the grid's text shows.
 * The "By Year" sheet is checked over loans of several lengths and sizes, and the "Deal" sheet
 * over a hand-worked deal with and without its disclosure box. Most tests share one export of the
 * default loan, built once for the suite.
 */
#include "output/files/ScheduleWorkbook.h"

#include "CaseName.h"
#include "Schedules.h"
#include "WorkbookDump.h"
#include "calc/NumberFormat.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <span>
#include <string>

namespace {

using calc::ScheduleField;

// Rows 1 to 4 are the merged header and its blank rows, so the column headings sit in row 5 and
// the schedule starts in row 6.
constexpr int headingRow = 5;
constexpr int firstRow = 6;

// Writes the table and the figures and reads one sheet back with the
// independent reader.
WorkbookDump exported(const calc::ScheduleTable& table, const output::WorkbookFigures& figures = {},
                      const calc::FormatSettings& settings = {}, int sheet = 1)
{
    // The folder and the file are deleted when this returns, so the dump must be read before then.
    QTemporaryDir folder;
    const QString path = folder.filePath("schedule.xlsx");
    const auto error = output::writeScheduleWorkbook(QFile::encodeName(path).toStdString(), table,
                                                     figures, settings);
    // gtest evaluates the streamed message only when the check fails, so *error is read only when
    // error holds a value.
    EXPECT_FALSE(error) << *error;
    WorkbookDump dump = WorkbookDump::read(path, sheet);
    EXPECT_EQ(dump.error(), QString());
    return dump;
}

// A numeric or empty cell gives an empty string here, since QJsonValue::toString returns an empty
// string for anything that is not a string.
std::string text(const QJsonObject& cell)
{
    return cell.value("value").toString().toStdString();
}

class DefaultScheduleWorkbook : public testing::Test {
protected:
    // With its second sheet, as every export writes it.
    static void SetUpTestSuite()
    {
        const ComputedLoan loan = computedLoan(10000, 6, 45, {2011, 8, 15});
        // Passing the deal's address makes the export write the third sheet. The loan goes out of
        // scope after this line, which does no harm because the dump has already been read.
        dump_ = new WorkbookDump(exported(loan.table, {loan.years, &loan.deal}));
    }
    // Pairs with the new in SetUpTestSuite; the dump lives for every test of the suite.
    static void TearDownTestSuite() { delete dump_; }
    static const WorkbookDump& dump() { return *dump_; }

private:
    static inline WorkbookDump* dump_ = nullptr;
};

TEST_F(DefaultScheduleWorkbook, HoldsTheScheduleThenTheYearsThenTheDeal)
{
    EXPECT_EQ(dump().sheetNames(), (QStringList{"Sheet1", "By Year", "Deal"}));
}

TEST(ScheduleWorkbook, HasNoDealSheetWithoutADeal)
{
    const ComputedLoan loan = computedLoan(10000, 6, 45, {2011, 8, 15});
    // With no deal pointer the export writes only two sheets.
    EXPECT_EQ(exported(loan.table, {loan.years}).sheetNames(), (QStringList{"Sheet1", "By Year"}));
}

TEST(ScheduleWorkbook, ASponsorsHeadingTakesThePlaceOfThePlaceholder)
{
    const ComputedLoan loan = computedLoan(10000, 6, 45, {2011, 8, 15});
    // The third member of the figures is a heading text that replaces the "[HEADER HERE]"
    // placeholder; the merge stays as it was.
    const WorkbookDump dump = exported(loan.table, {loan.years, nullptr, "Acme Cars \u00e9"});
    EXPECT_EQ(text(dump.cell(1, 1)), "Acme Cars \u00e9");
    EXPECT_EQ(dump.merged(), QStringList{"A1:F1"});
}

TEST_F(DefaultScheduleWorkbook, HeaderIsMergedBoldAndCentred)
{
    EXPECT_EQ(dump().merged(), QStringList{"A1:F1"});
    EXPECT_EQ(text(dump().cell(1, 1)), "[HEADER HERE]");
    // The cells a merge covers keep no style of their own in the reader.
    const auto expectBoldCentred = [](int row, int column) {
        const QJsonObject cell = dump().cell(row, column);
        EXPECT_TRUE(cell.value("bold").toBool()) << row << ", " << column;
        EXPECT_EQ(cell.value("align").toString(), "center") << row << ", " << column;
    };
    expectBoldCentred(1, 1);
    // Rows 2 to 5 include the heading row, which must be bold and centred too.
    for (int row = 2; row <= headingRow; ++row)
        for (int column = 1; column <= 6; ++column)
            expectBoldCentred(row, column);
    // Rows strictly above the headings, 2 to 4, hold no value at all.
    for (int row = 2; row < headingRow; ++row)
        for (int column = 1; column <= 6; ++column)
            EXPECT_TRUE(dump().cell(row, column).value("value").isNull()) << row << ", " << column;
}

TEST_F(DefaultScheduleWorkbook, HeadingsInRowFive)
{
    const char* headings[] = {"DATE",          "PAYMENT",        "PRINCIPAL PAID",
                              "INTEREST PAID", "TOTAL INTEREST", "BALANCE"};
    for (int column = 1; column <= 6; ++column)
        EXPECT_EQ(text(dump().cell(headingRow, column)), headings[column - 1]);
}

TEST_F(DefaultScheduleWorkbook, ColumnsAreFifteenWideAndBToFShowThousandths)
{
    EXPECT_EQ(dump().columnCount(), 6);
    for (int column = 1; column <= 6; ++column) {
        const QJsonObject facts = dump().column(column);
        // Stored with the cell padding added, as a spreadsheet application does.
        EXPECT_EQ(std::floor(facts.value("width").toDouble()), 15) << column;
        // Column 1 holds the dates as text, so it keeps the General format.
        EXPECT_EQ(facts.value("format").toString(), column == 1 ? "General" : "#,0.000") << column;
    }
}

TEST_F(DefaultScheduleWorkbook, FortyFiveRowsFromRowSixInTableOrder)
{
    const calc::ScheduleTable table = defaultSchedule();
    const calc::FormatSettings settings;
    // 5 header and heading rows plus 45 payments gives 50, the last used row.
    ASSERT_EQ(dump().rowCount(), headingRow + 45);
    EXPECT_EQ(text(dump().cell(firstRow, 1)), "09/2011");
    EXPECT_EQ(text(dump().cell(dump().rowCount(), 1)), "05/2015");
    for (int index = 0; index < table.recordCount(); ++index) {
        const int row = firstRow + index;
        const QJsonObject date = dump().cell(row, 1);
        EXPECT_EQ(date.value("type").toString(), "s") << row;
        EXPECT_EQ(text(date), table.fieldText(index, ScheduleField::DATE, settings)) << row;
        for (int column = 2; column <= 6; ++column) {
            const QJsonObject cell = dump().cell(row, column);
            // Column 2 maps to the field numbered 1, and so on up to column 6 and field 5, the
            // order of the heading row.
            const auto field = static_cast<ScheduleField>(column - 1);
            ASSERT_EQ(cell.value("type").toString(), "n") << row << ", " << column;
            EXPECT_EQ(cell.value("format").toString(), "#,0.000") << row << ", " << column;
            // The sheet shows what the grid shows.
            EXPECT_EQ(calc::floatToText(cell.value("value").toDouble(), settings),
                      table.fieldText(index, field, settings))
                << row << ", " << column;
        }
    }
}

TEST_F(DefaultScheduleWorkbook, FirstRowHoldsTheFirstPayment)
{
    // 10000 at 6 % a year gives 10000 × 0.06 / 12 = 50 interest in the first month. The principal
    // paid is 248.712 − 50 = 198.712, the balance is 10000 − 198.712 = 9801.288, and the total
    // interest so far is 50.
    const double expected[] = {248.712, 198.712, 50, 50, 9801.288};
    for (int column = 2; column <= 6; ++column)
        EXPECT_EQ(dump().cell(firstRow, column).value("value").toDouble(), expected[column - 2]);
}

// A value whose table text differs from the stored real: the cell holds
// what the text says.
struct NumberCase {
    const char* name;
    // The double the row holds, whose table text may differ from it.
    double stored;
    // The exact value the cell must hold, the number its table text shows.
    double expected;
    calc::FormatSettings settings;
};

void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << c.name;
}

class CellNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(CellNumbers, HoldTheValueOfTheTableText)
{
    const NumberCase& c = GetParam();
    calc::ScheduleRow row;
    // The date is built with the case's separator, so the text check also covers non-default
    // settings.
    row.date = calc::DateText("09" + c.settings.dateSeparator + "2011");
    row.payment = row.principalPaid = row.interestPaid = row.totalInterest = row.balance = c.stored;
    calc::ScheduleTable table;
    table.replaceRows({row});

    // Exports with the case's settings, so the cell values must not depend on how the text is
    // punctuated.
    const WorkbookDump dump = exported(table, {}, c.settings);
    const QJsonObject date = dump.cell(firstRow, 1);
    EXPECT_EQ(date.value("type").toString(), "s");
    EXPECT_EQ(text(date), "09" + c.settings.dateSeparator + "2011");
    for (int column = 2; column <= 6; ++column) {
        const QJsonObject cell = dump.cell(firstRow, column);
        ASSERT_EQ(cell.value("type").toString(), "n") << column;
        // The check is exact: for RunningSum, 0.1 + 0.7 is stored as 0.7999999999999999 but its
        // text reads 0.800, so the cell must hold 0.8.
        EXPECT_EQ(cell.value("value").toDouble(), c.expected) << column;
    }
}

// A comma as the decimal mark and points for the other two marks.
const calc::FormatSettings commaDecimals{",", ".", "."};

INSTANTIATE_TEST_SUITE_P(
    Table, CellNumbers,
    testing::Values(NumberCase{"RunningSum", 0.1 + 0.7, 0.8, {}},
                    NumberCase{"SixteenDigits", 123456789012345.67, 123456789012346, {}},
                    NumberCase{"Negative", -0.001, -0.001, {}}, NumberCase{"Zero", 0, 0, {}},
                    NumberCase{"LargeScientific", 1.5e17, 1.5e17, {}},
                    NumberCase{"SmallScientific", 1e-6, 1e-6, {}},
                    NumberCase{"CommaSeparator", 1234567.891, 1234567.891, commaDecimals},
                    NumberCase{"CommaScientific", 2.5e-7, 2.5e-7, commaDecimals}),
    testsupport::caseName);

// ---- The "By Year" sheet -------------------------------------------------

struct YearCase {
    const char* name;
    long double amount;
    long double rate;
    int months;
    calc::Date start;
};

void PrintTo(const YearCase& c, std::ostream* out)
{
    *out << c.name;
}

class ByYearSheet : public testing::TestWithParam<YearCase> {};

// One row a year under bold centred headings; amounts as "#,0.00"; every
// column at least as wide as its longest text shown, and not much wider.
TEST_P(ByYearSheet, ListsEveryYearInColumnsThatFit)
{
    const YearCase& c = GetParam();
    const ComputedLoan loan = computedLoan(c.amount, c.rate, c.months, c.start);
    // Sheet 2 is "By Year"; the figures carry no deal.
    const WorkbookDump dump = exported(loan.table, {loan.years}, {}, 2);
    const char* headings[] = {"YEAR",           "MONTHS",        "PAYMENTS",
                              "PRINCIPAL PAID", "INTEREST PAID", "BALANCE"};
    // One heading row plus one row per year.
    ASSERT_EQ(dump.rowCount(), 1 + static_cast<int>(loan.years.size()));
    ASSERT_EQ(dump.columnCount(), 6);
    std::vector<std::size_t> longest;
    for (int column = 1; column <= 6; ++column) {
        const QJsonObject cell = dump.cell(1, column);
        EXPECT_EQ(text(cell), headings[column - 1]);
        EXPECT_TRUE(cell.value("bold").toBool()) << column;
        EXPECT_EQ(cell.value("align").toString(), "center") << column;
        // Each column's longest text starts at its heading's length and grows with the rows below.
        longest.push_back(std::strlen(headings[column - 1]));
    }
    for (std::size_t index = 0; index < loan.years.size(); ++index) {
        const calc::YearTotals& year = loan.years[index];
        const int row = 2 + static_cast<int>(index);
        // What a "#,0.00" text shows of each amount, and what its cell holds.
        const std::string shown[] = {
            std::to_string(year.year),
            std::to_string(year.months),
            calc::formatFloat("#,0.00", *calc::unitsOf(year.payments), {}),
            calc::formatFloat("#,0.00", *calc::unitsOf(year.principal), {}),
            calc::formatFloat("#,0.00", *calc::unitsOf(year.interest), {}),
            calc::formatFloat("#,0.00", *calc::unitsOf(year.balance), {})};
        for (int column = 1; column <= 6; ++column) {
            const QJsonObject cell = dump.cell(row, column);
            QString number = QString::fromStdString(shown[column - 1]);
            EXPECT_EQ(cell.value("type").toString(), "n") << row << ", " << column;
            // The cell holds the shown text as a number: "1,234.57" loses its commas and must
            // equal 1234.57 exactly.
            EXPECT_EQ(cell.value("value").toDouble(), number.remove(',').toDouble())
                << row << ", " << column;
            EXPECT_EQ(cell.value("format").toString(), column > 2 ? "#,0.00" : "General")
                << row << ", " << column;
            longest[column - 1] = std::max(longest[column - 1], shown[column - 1].size());
        }
    }
    for (int column = 1; column <= 6; ++column) {
        const double width = dump.column(column).value("width").toDouble();
        // The width must fall between longest + 1 and longest + 4; "PRINCIPAL PAID" has 14
        // characters, so the width must lie in 15..18 unless a longer amount widens the column.
        EXPECT_GE(width, double(longest[column - 1]) + 1) << "column " << column;
        EXPECT_LE(width, double(longest[column - 1]) + 4) << "column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ByYearSheet,
    testing::Values(YearCase{"DefaultLoan", 10000, 6, 45, {2011, 8, 15}},
                    YearCase{"FirstPaymentInJanuary", 10000, 6, 24, {2026, 12, 11}},
                    YearCase{"OnePaymentOnly", 500, 6, 1, {2026, 3, 1}},
                    YearCase{"BillionsToRepay", 1234567891.5, 9.5, 360, {2026, 6, 30}},
                    YearCase{"HundredYears", 10000, 6, 1200, {2026, 12, 11}}),
    testsupport::caseName);

// ---- The "Deal" sheet -----------------------------------------------------

// A deal as a dealer works it, with figures that no loan of the other tests
// has; its box, one without an APR, or none.
calc::Deal handWorkedDeal(std::optional<calc::Disclosure> box)
{
    calc::Deal deal;
    deal.price = calc::Cents{3200000};
    deal.rebate = calc::Cents{100000};
    deal.tradeIn = calc::Cents{800000};
    deal.tradeInOwed = calc::Cents{1150000};
    deal.taxBase = calc::TaxBase::tradeIn;
    // With the trade-in tax base, the taxable amount is 32000 − 8000 trade-in + 399 taxable fees =
    // 24399.
    deal.taxableAmount = calc::Cents{2439900};
    // 7 % of 24399 is 1707.93.
    deal.salesTax = calc::Cents{170793};
    deal.feesTaxable = calc::Cents{39900};
    deal.fees = calc::Cents{18525};
    deal.loanFee = calc::Cents{49500};
    // Not paid upfront, so the sheet's "Tax and fees" cell reads "financed".
    deal.upfront = false;
    // 32000 − 1000 rebate + 1707.93 tax + 399 taxable fees + 185.25 other fees = 33292.18.
    deal.outTheDoor = calc::Cents{3329218};
    deal.cashAtSigning = calc::Cents{0};
    deal.amountFinanced = calc::Cents{3628718};
    deal.totalCost = calc::Cents{3764190};
    deal.disclosure = box;
    return deal;
}

struct DealSheetCase {
    std::string name;
    std::optional<calc::Disclosure> box;
    // The box's rows: heading, and the figure's shown text ("6.742%").
    std::vector<std::pair<std::string, std::string>> boxRows;
};

void PrintTo(const DealSheetCase& c, std::ostream* out)
{
    *out << c.name;
}

class DealSheet : public testing::TestWithParam<DealSheetCase> {};

// Under a bold "DEAL" a caption and a figure a row, amounts in "#,0.00",
// texts as texts; after a blank row the box under a bold "DISCLOSURE", the
// APR a fraction in "0.000%"; or a line that says why there is no box.
TEST_P(DealSheet, ListsTheDealThenTheBox)
{
    const DealSheetCase& c = GetParam();
    const ComputedLoan loan = computedLoan(10000, 6, 45, {2011, 8, 15});
    const calc::Deal deal = handWorkedDeal(c.box);
    // Sheet 3 is "Deal".
    const WorkbookDump dump = exported(loan.table, {loan.years, &deal}, {}, 3);
    EXPECT_EQ(dump.sheetNames(), (QStringList{"Sheet1", "By Year", "Deal"}));
    EXPECT_EQ(text(dump.cell(1, 1)), "DEAL");
    EXPECT_TRUE(dump.cell(1, 1).value("bold").toBool());
    // The zeros for "Tax base" and "Tax and fees" are never compared, since those two cells hold
    // text.
    const std::pair<const char*, double> amounts[] = {
        {"Price", 32000},         {"Rebate", 1000},
        {"Trade-in value", 8000}, {"Owed on the trade-in", 11500},
        {"Tax base", 0},          {"Taxable amount", 24399},
        {"Sales tax", 1707.93},   {"Taxable fees", 399},
        {"Other fees", 185.25},   {"Loan fee", 495},
        {"Tax and fees", 0},      {"Out-the-door price", 33292.18},
        {"Cash at signing", 0},   {"Amount financed", 36287.18},
        {"Total cost", 37641.9}};
    // The row counter starts at 2, under the bold "DEAL" in row 1.
    for (int row = 2; const auto& [caption, amount] : amounts) {
        EXPECT_EQ(text(dump.cell(row, 1)), caption);
        const QJsonObject cell = dump.cell(row, 2);
        if (std::string_view(caption) == "Tax base") {
            EXPECT_EQ(text(cell), "trade-in");
        } else if (std::string_view(caption) == "Tax and fees") {
            EXPECT_EQ(text(cell), "financed");
        } else {
            EXPECT_EQ(cell.value("type").toString(), "n") << caption;
            EXPECT_EQ(cell.value("value").toDouble(), amount) << caption;
            EXPECT_EQ(cell.value("format").toString(), "#,0.00") << caption;
        }
        ++row;
    }
    // Row 1 "DEAL", rows 2 to 16 the fifteen figures, row 17 blank, so the box heading sits in row
    // 18.
    constexpr int boxRow = 18;
    EXPECT_EQ(dump.cell(boxRow - 1, 1).value("value").toString(), QString());
    // Without a box the sheet ends on the line that explains why.
    if (!c.box) {
        EXPECT_EQ(text(dump.cell(boxRow, 1)),
                  "No disclosure box: the loan without its extra payments cannot be computed.");
        EXPECT_EQ(dump.rowCount(), boxRow);
        return;
    }
    EXPECT_EQ(text(dump.cell(boxRow, 1)), "DISCLOSURE");
    EXPECT_TRUE(dump.cell(boxRow, 1).value("bold").toBool());
    ASSERT_EQ(dump.rowCount(), boxRow + static_cast<int>(c.boxRows.size()));
    for (int row = boxRow + 1; const auto& [heading, shown] : c.boxRows) {
        EXPECT_EQ(text(dump.cell(row, 1)), heading);
        // Column 3 holds each heading's explanatory text.
        EXPECT_FALSE(text(dump.cell(row, 3)).empty()) << heading;
        const QJsonObject cell = dump.cell(row, 2);
        if (shown == "n/a") {
            EXPECT_EQ(text(cell), "n/a");
        } else if (shown.ends_with('%')) {
            EXPECT_EQ(cell.value("format").toString(), "0.000%");
            EXPECT_NEAR(cell.value("value").toDouble(), std::stod(shown) / 100, 1e-12);
        } else {
            EXPECT_EQ(cell.value("format").toString(), "#,0.00");
            EXPECT_EQ(cell.value("value").toDouble(), std::stod(shown)) << heading;
        }
        ++row;
    }
    // Each column as wide as its longest text, the meanings' included.
    EXPECT_GE(dump.column(1).value("width").toDouble(), std::strlen("Owed on the trade-in"));
    EXPECT_GE(dump.column(3).value("width").toDouble(),
              std::strlen("The amount you will have paid after you have made all payments as "
                          "scheduled."));
}

// The same charges each time, so the only difference between the two box cases is whether the APR
// is present.
calc::Disclosure box(std::optional<long double> apr)
{
    calc::Disclosure box;
    box.apr = apr;
    box.financeCharge = calc::Cents{505271};
    box.amountFinanced = calc::Cents{3774000};
    box.totalOfPayments = calc::Cents{4279271};
    return box;
}

INSTANTIATE_TEST_SUITE_P(Table, DealSheet,
                         testing::Values(DealSheetCase{"WithItsBox",
                                                       box(6.711L),
                                                       {{"ANNUAL PERCENTAGE RATE", "6.711%"},
                                                        {"FINANCE CHARGE", "5052.71"},
                                                        {"Amount Financed", "37740"},
                                                        {"Total of Payments", "42792.71"}}},
                                         DealSheetCase{"NoRateSolvesTheBox",
                                                       box(std::nullopt),
                                                       {{"ANNUAL PERCENTAGE RATE", "n/a"},
                                                        {"FINANCE CHARGE", "5052.71"},
                                                        {"Amount Financed", "37740"},
                                                        {"Total of Payments", "42792.71"}}},
                                         DealSheetCase{"NoBox", std::nullopt, {}}),
                         testsupport::caseName);

} // namespace
