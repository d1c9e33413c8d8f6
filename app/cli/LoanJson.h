#pragma once

#include "JsonWriter.h"
#include "calc/ComputeAction.h"
#include "calc/Deal.h"
#include "calc/LoanTotals.h"

namespace cli {

// The members of a computed loan's JSON object: "inputs" as read, "summary"
// (the nine values unformatted), "totals" (money in cents), "deal" and
// "disclosure", and with the schedule also "years" and "rows". Numbers read
// back as the stored doubles; months are "YYYY-MM".
void writeLoanMembers(JsonWriter& json, const calc::ComputedLoan& loan,
                      const calc::LoanFigures& figures, bool withSchedule);

// The member "deal": the price and what the deal adds to it and takes off,
// money in cents, "taxBase" as its option writes it, "upfront" a boolean.
void writeDeal(JsonWriter& json, const calc::Deal& deal);
// The member "disclosure": the contract's box, money in cents and "apr" in
// percent to three decimals (null when no rate solves it); null when the
// loan without its extra payments cannot be computed.
void writeDisclosure(JsonWriter& json, const std::optional<calc::Disclosure>& box);

// A member holding an amount in cents ("1234.56"), null where it has none.
void writeMoney(JsonWriter& json, std::string_view key, const calc::Money& amount);

// "YYYY-MM".
std::string isoMonth(const calc::YearMonth& month);

} // namespace cli
