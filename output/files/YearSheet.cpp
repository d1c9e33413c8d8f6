#include "YearSheet.h"

#include "CellNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace output {

namespace {

constexpr const char* sheetName = "By Year";
constexpr std::array<const char*, 6> headings = {"YEAR",           "MONTHS",        "PAYMENTS",
                                                 "PRINCIPAL PAID", "INTEREST PAID", "BALANCE"};
constexpr const char* moneyFormat = "#,0.00";
constexpr lxw_col_t firstMoneyColumn = 2;
constexpr lxw_col_t lastColumn = headings.size() - 1;
// Room beside the text, and for the headings' bold type.
constexpr double padding = 2;

int digitsOf(long long value)
{
    int digits = 1;
    for (value = std::llabs(value); value >= 10; value /= 10)
        ++digits;
    return digits;
}

} // namespace

// One year's cells, as they are written.
struct YearCells {
    int year;
    int months;
    // Payments, principal, interest, balance; empty where they have no cents.
    std::array<std::optional<double>, 4> amounts;

    explicit YearCells(const calc::YearTotals& totals)
        : year(totals.year), months(totals.months), amounts{centsCellNumber(totals.payments),
                                                            centsCellNumber(totals.principal),
                                                            centsCellNumber(totals.interest),
                                                            centsCellNumber(totals.balance)}
    {}
};

namespace {

// The widest text of each column, its heading included.
std::array<int, headings.size()> columnWidths(const std::vector<YearCells>& years)
{
    std::array<int, headings.size()> widths{};
    for (std::size_t column = 0; column < headings.size(); ++column)
        widths[column] = static_cast<int>(std::strlen(headings[column]));
    const auto widen = [&widths](lxw_col_t column, int width) {
        widths[column] = std::max(widths[column], width);
    };
    for (const YearCells& year : years) {
        widen(0, digitsOf(year.year));
        widen(1, digitsOf(year.months));
        for (std::size_t amount = 0; amount < year.amounts.size(); ++amount)
            if (const auto number = year.amounts[amount])
                widen(firstMoneyColumn + amount, moneyTextWidth(*number));
    }
    return widths;
}

} // namespace

YearSheet::YearSheet(lxw_workbook* workbook)
    : SheetWriter(workbook, sheetName), heading_(addHeadingFormat()),
      money_(addNumberFormat(moneyFormat))
{}

void YearSheet::write(std::span<const calc::YearTotals> totals)
{
    const std::vector<YearCells> years(totals.begin(), totals.end());
    const auto widths = columnWidths(years);
    for (lxw_col_t column = 0; column <= lastColumn && !failed(); ++column)
        keep(worksheet_set_column(sheet_, column, column, widths[column] + padding,
                                  column >= firstMoneyColumn ? money_ : nullptr));
    for (lxw_col_t column = 0; column <= lastColumn && !failed(); ++column)
        keep(worksheet_write_string(sheet_, 0, column, headings[column], heading_));
    for (std::size_t index = 0; index < years.size() && !failed(); ++index)
        writeYear(static_cast<lxw_row_t>(index + 1), years[index]);
}

void YearSheet::writeYear(lxw_row_t row, const YearCells& year)
{
    keep(worksheet_write_number(sheet_, row, 0, year.year, nullptr));
    keep(worksheet_write_number(sheet_, row, 1, year.months, nullptr));
    for (std::size_t amount = 0; amount < year.amounts.size(); ++amount)
        if (const auto number = year.amounts[amount])
            keep(worksheet_write_number(sheet_, row, firstMoneyColumn + amount, *number, money_));
}

} // namespace output
