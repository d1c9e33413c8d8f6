#pragma once

#include "Amortization.h"
#include "Deal.h"
#include "FormatSettings.h"
#include "LoanInputs.h"
#include "LoanTotals.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace calc {

// One offer beside others: the loan's inputs, its computed deal, and how
// its schedule runs.
struct ComparedOffer {
    LoanInputs inputs;
    Deal deal;
    long double monthlyPayment = 0; // the first row's
    LoanEnd end;
};

// The offer of a computed loan, its totals and its deal.
ComparedOffer offerOf(const LoanInputs& inputs, const Amortization& amortization,
                      const LoanTotals& totals, const Deal& deal);

// Which offer costs least and by how much each other costs more. Costs are
// compared in cents, as they are shown.
struct DealComparison {
    std::size_t cheapest = 0; // the first of those that cost least
    // The one that costs least after it (the first of equals, which may
    // cost the same); empty where there is no other offer.
    std::optional<std::size_t> next;
    // Each offer's total cost less the cheapest's; empty where either has
    // no cents.
    std::vector<Money> costsMoreBy;
    // For each offer but the cheapest, the highest rate (percent, whole
    // thousandths) at which it would cost no more than the cheapest; empty
    // for the cheapest and where even 0 % costs more.
    std::vector<std::optional<long double>> breakEvenRates;

    // How much less the cheapest costs than the next: the next's entry of
    // costsMoreBy. Empty without a next or where either has no cents.
    Money lead() const;
};

// Needs at least one offer.
DealComparison compareDeals(std::span<const ComparedOffer> offers, const FormatSettings& settings);

// The break-even rate of the offer at this index against a ceiling, as
// breakEvenRate finds it; one who compares the same offers again and again
// may remember the answers.
using BreakEvenSearch = std::function<std::optional<long double>(std::size_t offer, Cents ceiling)>;
DealComparison compareDealsWith(std::span<const ComparedOffer> offers,
                                const BreakEvenSearch& breakEven);

// The highest rate k / 1000 percent, k a whole number from 0, at which the
// loan's total cost, all else unchanged, is at most `ceiling`; the cost only
// grows with the rate. Empty when even 0 % costs more, or does not compute.
std::optional<long double> breakEvenRate(const LoanInputs& inputs, Cents ceiling,
                                         const FormatSettings& settings);

} // namespace calc
