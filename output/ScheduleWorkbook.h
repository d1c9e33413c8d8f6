#pragma once

#include "SaveError.h"
#include "calc/FormatSettings.h"
#include "calc/ScheduleTable.h"

#include <QString>
#include <optional>

namespace output {

// Writes the schedule into a new .xlsx workbook at path. One sheet: A1:F1
// merged holding "[HEADER HERE]", A1:F5 bold and centred, the headings in
// row 5, the rows from row 6 in table order; columns 15 characters wide, B to
// F in the number format "#,0.000". Column A holds the DATE text as text;
// B to F hold the value of each field's table text form, so the sheet shows
// what the grid shows. The table's cursor is not moved.
std::optional<SaveError> writeScheduleWorkbook(const QString& path,
                                               const calc::ScheduleTable& table,
                                               const calc::FormatSettings& settings);

} // namespace output
