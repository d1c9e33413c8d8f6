/*
 * Fills the workbook's first sheet with the schedule. writeLayout sets the column widths and
 * formats, the merged heading, the blank styled rows and the column headings. write then adds one
 * sheet row per table record through writeRow. Every library call goes through keep, so the first
 * error is recorded and stops further rows.
 */
#include "ScheduleSheet.h"

#include "CellNumber.h"
#include "calc/NumberFormat.h"

#include <array>

namespace output {

namespace {

using calc::ScheduleField;

constexpr const char* headerText = "[HEADER HERE]";
constexpr std::array<const char*, calc::scheduleFieldCount> headings = {
    "DATE", "PAYMENT", "PRINCIPAL PAID", "INTEREST PAID", "TOTAL INTEREST", "BALANCE"};
constexpr const char* amountFormat = "#,0.000";
constexpr double columnWidth = 15;

// Zero-based sheet positions.
constexpr lxw_col_t lastColumn = calc::scheduleFieldCount - 1;
// Zero-based rows: 4 is sheet row 5, and 5 is row 6.
constexpr lxw_row_t headingRow = 4;
constexpr lxw_row_t firstScheduleRow = 5;

} // namespace

ScheduleSheet::ScheduleSheet(lxw_workbook* workbook)
    : SheetWriter(workbook, nullptr), header_(addHeadingFormat()),
      amount_(addNumberFormat(amountFormat))
{}

void ScheduleSheet::write(const calc::ScheduleTable& table, const calc::FormatSettings& settings,
                          const std::string& heading)
{
    writeLayout(heading);
    // Record i goes to sheet row 6 + i; the loop stops at the first recorded error.
    for (int index = 0; index < table.recordCount() && !failed(); ++index)
        writeRow(firstScheduleRow + static_cast<lxw_row_t>(index), table.row(index), settings);
}

void ScheduleSheet::writeLayout(const std::string& heading)
{
    if (failed())
        return;
    keep(worksheet_set_column(sheet_, 0, 0, columnWidth, nullptr));
    // Columns B to F carry the amount format by default.
    keep(worksheet_set_column(sheet_, 1, lastColumn, columnWidth, amount_));
    keep(worksheet_merge_range(sheet_, 0, 0, 0, lastColumn,
                               heading.empty() ? headerText : heading.c_str(), header_));
    // Rows 2 to 4 are written blank only so they carry the bold centred style between the merged
    // title and the headings.
    for (lxw_row_t row = 1; row < headingRow; ++row)
        for (lxw_col_t column = 0; column <= lastColumn; ++column)
            keep(worksheet_write_blank(sheet_, row, column, header_));
    for (lxw_col_t column = 0; column <= lastColumn; ++column)
        keep(worksheet_write_string(sheet_, headingRow, column, headings[column], header_));
}

void ScheduleSheet::writeRow(lxw_row_t row, const calc::ScheduleRow& fields,
                             const calc::FormatSettings& settings)
{
    // The month stays text, like a value typed behind a quote.
    writeText(row, 0, std::string(fields.date.view()));
    for (lxw_col_t column = 1; column <= lastColumn; ++column) {
        // Column c shows ScheduleField c, so headings and fields share one order.
        const double stored = fields.real(static_cast<ScheduleField>(column));
        // When cellNumber gives no number, the field's text form goes in instead, unformatted.
        if (const auto number = cellNumber(stored, settings))
            keep(worksheet_write_number(sheet_, row, column, *number, amount_));
        else
            writeText(row, column, calc::floatToText(stored, settings));
    }
}

void ScheduleSheet::writeText(lxw_row_t row, lxw_col_t column, const std::string& text)
{
    // A null format leaves the cell in the default format.
    keep(worksheet_write_string(sheet_, row, column, text.c_str(), nullptr));
}

} // namespace output
