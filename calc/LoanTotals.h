#pragma once

#include "Amortization.h"
#include "Cents.h"
#include "DateSerial.h"
#include "FormatSettings.h"
#include "LoanInputs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calc {

// Where a loan ends: its number of payments, the month of the last one and
// the interest paid over all of them.
struct LoanEnd {
    std::int64_t payments = 0;
    YearMonth payoff;
    std::string payoffText; // "MM/YYYY" as DATE shows it
    Money totalInterest;
};

// The payments that fall in one calendar year. Each sum is the loan's sum
// up to the year's end less that up to the year before, both in cents, so
// that the years add up to the loan's totals to the cent.
struct YearTotals {
    int year = 0;
    int months = 0; // rows in that year
    Money payments;
    Money principal;
    Money interest;
    Money balance; // BALANCE of the year's last row
};

// What a computed loan costs in all, from the inputs the computation read and
// its rows. Sums are of the stored row values, added exactly and rounded to
// cents once (see Cents.h).
struct LoanTotals {
    // The principal of the rows: what the loan lends, to the cent.
    Money amountFinanced;
    Money salesTax; // taxable amount x sales tax / 100
    LoanEnd end;
    Money totalPaid;
    Money totalPrincipal;
    // Cash at signing + the trade-in's equity + all payments (see
    // calc::totalCost): at the deal's defaults, down payment + trade-in +
    // all payments.
    Money totalCost;
    // The same loan with no extra payment (monthly, yearly, one-time); the
    // loan itself when it has none, empty when that loan cannot be computed.
    std::optional<LoanEnd> withoutExtras;
    // The interest without extras less the interest, as both are shown; 0
    // without extras or without withoutExtras.
    Money interestSaved = Cents{0};
    std::int64_t monthsSaved = 0;
    std::vector<YearTotals> years;
};

// The totals of a successful computation of these inputs, with what its
// extra payments save against the outline of the loan without them
// (outlineWithoutExtras; nullptr when that loan cannot be computed).
LoanTotals computeLoanTotalsOfWalks(const LoanInputs& inputs, const Amortization& amortization,
                                    const ScheduleOutline* withoutExtras);

// The same from the rows alone, for outputs that show no savings:
// withoutExtras stays empty and the savings 0, so the loan is walked once.
LoanTotals computeRowTotals(const LoanInputs& inputs, const Amortization& amortization);

} // namespace calc
