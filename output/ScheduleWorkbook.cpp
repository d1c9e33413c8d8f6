/*
 * Writes the schedule to a new .xlsx file with libxlsxwriter in constant-memory mode.
 * writeScheduleWorkbook makes the workbook, and ScheduleSheet adds the one sheet and its two
 * formats. writeLayout must run before writeRows, because in this mode rows have to be written in
 * ascending order and the layout fills rows 0 to 4. ScheduleSheet keeps the first error, and the
 * workbook is closed even after a failure. scheduleWorkbookWriter wraps all of this as a
 * ContentWriter that also checks the finished file.
 */
#include "ScheduleWorkbook.h"

#include "CellNumber.h"
#include "WorkbookCheck.h"
#include "calc/NumberFormat.h"

#include <array>
#include <string>
#include <xlsxwriter.h>

namespace output {

namespace {

using calc::ScheduleField;

constexpr const char* headerText = "[HEADER HERE]";
// One heading per schedule field; the array index is the sheet column.
constexpr std::array<const char*, calc::scheduleFieldCount> headings = {
    "DATE", "PAYMENT", "PRINCIPAL PAID", "INTEREST PAID", "TOTAL INTEREST", "BALANCE"};
constexpr const char* amountFormat = "#,0.000";
constexpr double columnWidth = 15;

// Zero-based sheet positions.
constexpr lxw_col_t lastColumn = calc::scheduleFieldCount - 1;
// Zero-based, so the headings sit on sheet row 5 and the first schedule row on sheet row 6.
constexpr lxw_row_t headingRow = 4;
constexpr lxw_row_t firstScheduleRow = 5;

// Fills the one sheet, keeping the first error: after one, nothing more is
// written.
class ScheduleSheet {
public:
    // When any allocation fails, the error is set and no format is touched; writeLayout and
    // writeRows then write nothing.
    explicit ScheduleSheet(lxw_workbook* workbook)
        : sheet_(workbook_add_worksheet(workbook, nullptr)), header_(workbook_add_format(workbook)),
          amount_(workbook_add_format(workbook))
    {
        if (!sheet_ || !header_ || !amount_) {
            error_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
            return;
        }
        format_set_bold(header_);
        format_set_align(header_, LXW_ALIGN_CENTER);
        format_set_num_format(amount_, amountFormat);
    }

    // Row 0 is merged across A to F. Rows 1 to 3 get blank cells in the header format so that the
    // whole block above the rows is formatted.
    void writeLayout()
    {
        if (error_ != LXW_NO_ERROR)
            return;
        // Column A has no default format; B to F default to the amount format.
        keep(worksheet_set_column(sheet_, 0, 0, columnWidth, nullptr));
        keep(worksheet_set_column(sheet_, 1, lastColumn, columnWidth, amount_));
        keep(worksheet_merge_range(sheet_, 0, 0, 0, lastColumn, headerText, header_));
        for (lxw_row_t row = 1; row < headingRow; ++row)
            for (lxw_col_t column = 0; column <= lastColumn; ++column)
                keep(worksheet_write_blank(sheet_, row, column, header_));
        for (lxw_col_t column = 0; column <= lastColumn; ++column)
            keep(worksheet_write_string(sheet_, headingRow, column, headings[column], header_));
    }

    // The loop stops at the first error. Each column number from 1 to lastColumn is also cast to a
    // ScheduleField. When cellNumber gives no number, the cell holds the text floatToText makes
    // instead.
    void writeRows(const calc::ScheduleTable& table, const calc::FormatSettings& settings)
    {
        for (int index = 0; index < table.recordCount() && error_ == LXW_NO_ERROR; ++index) {
            const auto row = firstScheduleRow + static_cast<lxw_row_t>(index);
            const calc::ScheduleRow& fields = table.row(index);
            // The month stays text, like a value typed behind a quote.
            writeText(row, 0, std::string(fields.date.view()));
            for (lxw_col_t column = 1; column <= lastColumn; ++column) {
                const double stored = fields.real(static_cast<ScheduleField>(column));
                if (const auto number = cellNumber(stored, settings))
                    keep(worksheet_write_number(sheet_, row, column, *number, amount_));
                else
                    writeText(row, column, calc::floatToText(stored, settings));
            }
        }
    }

    lxw_error error() const { return error_; }

private:
    void writeText(lxw_row_t row, lxw_col_t column, const std::string& text)
    {
        keep(worksheet_write_string(sheet_, row, column, text.c_str(), nullptr));
    }

    // Only the first error is kept; later calls are still made but their results are dropped.
    void keep(lxw_error error)
    {
        if (error_ == LXW_NO_ERROR)
            error_ = error;
    }

    lxw_worksheet* sheet_;
    lxw_format* header_;
    lxw_format* amount_;
    lxw_error error_ = LXW_NO_ERROR;
};

} // namespace

std::optional<std::string> writeScheduleWorkbook(const std::string& path,
                                                 const calc::ScheduleTable& table,
                                                 const calc::FormatSettings& settings)
{
    // Each row goes to a temporary file as soon as the next one starts, so a
    // long schedule costs no more memory than a short one; rows are written in
    // order. The file itself is written when the workbook is closed.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    // A null workbook is reported as an allocation failure, the only reason this code can give.
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    if (!workbook)
        return lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED);
    ScheduleSheet sheet(workbook);
    sheet.writeLayout();
    sheet.writeRows(table, settings);
    // workbook_close runs even after a sheet error. The sheet's own error takes priority over the
    // close error.
    const lxw_error closeError = workbook_close(workbook);
    const lxw_error error = sheet.error() != LXW_NO_ERROR ? sheet.error() : closeError;
    if (error != LXW_NO_ERROR)
        return lxw_strerror(error);
    return std::nullopt;
}

ContentWriter scheduleWorkbookWriter(const calc::ScheduleTable& table,
                                     const calc::FormatSettings& settings)
{
    // table and settings are captured by reference, so they must outlive the writer. checkWorkbook
    // runs only when writing succeeded.
    return [&table, &settings](const FileSink& sink) {
        auto error = writeScheduleWorkbook(sink.path, table, settings);
        return error ? error : checkWorkbook(sink.path);
    };
}

} // namespace output
