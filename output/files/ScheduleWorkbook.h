#pragma once

#include "SafeFile.h"
#include "calc/Deal.h"
#include "calc/FormatSettings.h"
#include "calc/LoanTotals.h"
#include "calc/ScheduleTable.h"

#include <optional>
#include <span>
#include <string>

namespace output {

// What a computation gives beside its rows, for the sheets after the
// schedule's.
struct WorkbookFigures {
    std::span<const calc::YearTotals> years; // "By Year"
    const calc::Deal* deal = nullptr;        // "Deal", when there is one
    // A sponsor's heading for A1 in place of "[HEADER HERE]"; empty keeps it.
    std::string heading = {};
};

// Writes the schedule into a new .xlsx workbook at path; plain C++, no Qt.
// The first sheet holds the schedule: A1:F1 merged holding "[HEADER HERE]",
// A1:F5 bold and centred, the headings in row 5, the rows from row 6 in
// table order; columns 15 characters wide, B to F in the number format
// "#,0.000". Column A holds the DATE text as text; B to F hold the value of
// each field's table text form, so the sheet shows what the grid shows. The
// second, "By Year", holds one row for each calendar year under bold centred
// headings: YEAR, MONTHS, PAYMENTS, PRINCIPAL PAID, INTEREST PAID, BALANCE,
// amounts in "#,0.00". The third, "Deal", holds the deal and its disclosure
// box (see DealSheet.h). The table's cursor is not moved. Returns why the
// workbook could not be written, if it could not.
std::optional<std::string> writeScheduleWorkbook(const std::string& path,
                                                 const calc::ScheduleTable& table,
                                                 const WorkbookFigures& figures,
                                                 const calc::FormatSettings& settings);

// Writes that workbook into a sink and reads it back whole (see
// checkWorkbook): what replaceFile and saveAsNewFile take to save it. The
// table and the figures must outlive the writer.
ContentWriter scheduleWorkbookWriter(const calc::ScheduleTable& table,
                                     const WorkbookFigures& figures,
                                     const calc::FormatSettings& settings);

} // namespace output
