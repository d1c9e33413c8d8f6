#pragma once

#include "OutputStream.h"
#include "calc/LoanTotals.h"
#include "calc/ScheduleRow.h"
#include "calc/Summary.h"

#include <span>

namespace cli {

// The schedule as CSV: the field names, then one line per row with the
// reals in the table's text form.
void writeScheduleCsv(std::span<const calc::ScheduleRow> rows, OutputStream& out);

// The nine figures, "caption<TAB>value" each.
void writeSummary(const calc::Summary& summary, OutputStream& out);

// The totals by calendar year as CSV, money in cents:
// YEAR,PAYMENTS,PRINCIPAL_PAID,INTEREST_PAID,BALANCE.
void writeYearlyCsv(std::span<const calc::YearTotals> years, OutputStream& out);

} // namespace cli
