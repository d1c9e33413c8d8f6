#pragma once

#include "JsonWriter.h"
#include "calc/ComputeAction.h"
#include "calc/LoanTotals.h"

namespace cli {

// The members of a computed loan's JSON object: "inputs" as read, "summary"
// (the nine values unformatted), "totals" (money in cents), and with the
// schedule also "years" and "rows". Numbers read back as the stored doubles;
// months are "YYYY-MM".
void writeLoanMembers(JsonWriter& json, const calc::ComputedLoan& loan,
                      const calc::LoanTotals& totals, bool withSchedule);

// "YYYY-MM".
std::string isoMonth(const calc::YearMonth& month);

} // namespace cli
