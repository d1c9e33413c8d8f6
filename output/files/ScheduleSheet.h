#pragma once

#include "SheetWriter.h"
#include "calc/FormatSettings.h"
#include "calc/ScheduleTable.h"

#include <string>

namespace output {

// The schedule's sheet: A1:F1 merged holding "[HEADER HERE]", A1:F5 bold and
// centred, the headings in row 5, the rows from row 6 in table order;
// columns 15 characters wide, B to F in the number format "#,0.000". Column
// A holds the DATE text as text; B to F hold the value of each field's table
// text form, so the sheet shows what the grid shows.
class ScheduleSheet : public SheetWriter {
public:
    explicit ScheduleSheet(lxw_workbook* workbook);

    // An empty heading leaves "[HEADER HERE]".
    void write(const calc::ScheduleTable& table, const calc::FormatSettings& settings,
               const std::string& heading);

private:
    void writeLayout(const std::string& heading);
    void writeRow(lxw_row_t row, const calc::ScheduleRow& fields,
                  const calc::FormatSettings& settings);
    void writeText(lxw_row_t row, lxw_col_t column, const std::string& text);

    lxw_format* header_;
    lxw_format* amount_;
};

} // namespace output
