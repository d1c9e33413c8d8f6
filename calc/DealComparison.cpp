#include "DealComparison.h"

#include "Amortization.h"
#include "LoanTotals.h"
#include "Rounding.h"

#include <cmath>
#include <cstdint>
#include <variant>

namespace calc {

namespace {

long double cents(long double amount)
{
    return roundHalfToEven(amount * 100) / 100;
}

long double rateOfThousandths(std::int64_t thousandths)
{
    // A quotient of two exact integers rounds once, to the long double that
    // the rate's decimal text reads as.
    return static_cast<long double>(thousandths) / 1000;
}

// Whether the loan at this rate costs no more than the ceiling: its total
// cost as its totals give it, to the cent. A walk that fails costs too much.
class CostAtRate {
public:
    CostAtRate(const LoanInputs& inputs, long double ceiling, const FormatSettings& settings)
        : inputs_(inputs), ceiling_(cents(ceiling)), settings_(settings)
    {}

    bool withinCeiling(std::int64_t thousandths)
    {
        inputs_.rate = rateOfThousandths(thousandths);
        const auto outcome = computeAmortization(inputs_, settings_);
        const auto* walk = std::get_if<Amortization>(&outcome);
        return walk && cents(computeRowTotals(inputs_, *walk).totalCost) <= ceiling_;
    }

private:
    LoanInputs inputs_;
    long double ceiling_;
    const FormatSettings& settings_;
};

// Far beyond any rate a walk computes: the search ends there at the latest.
constexpr std::int64_t highestThousandths = std::int64_t{1} << 40;

} // namespace

std::optional<long double> breakEvenRate(const LoanInputs& inputs, long double ceiling,
                                         const FormatSettings& settings)
{
    CostAtRate cost(inputs, ceiling, settings);
    if (!cost.withinCeiling(0))
        return std::nullopt;
    // within: a rate that is within the ceiling; beyond: one that is not.
    std::int64_t within = 0;
    std::int64_t beyond = static_cast<std::int64_t>(std::ceil(inputs.rate * 1000));
    if (!(beyond > 0 && beyond < highestThousandths) || cost.withinCeiling(beyond)) {
        // The loan's own rate is within: gallop upwards from it.
        within = beyond > 0 && beyond < highestThousandths ? beyond : 0;
        beyond = within + 1;
        while (beyond < highestThousandths && cost.withinCeiling(beyond)) {
            within = beyond;
            beyond = 2 * beyond;
        }
    }
    while (beyond - within > 1) {
        const std::int64_t middle = within + (beyond - within) / 2;
        (cost.withinCeiling(middle) ? within : beyond) = middle;
    }
    return rateOfThousandths(within);
}

ComparedOffer offerOf(const LoanInputs& inputs, const Amortization& amortization,
                      const LoanTotals& totals, const Deal& deal)
{
    return {inputs, deal, amortization.rows.front().payment, totals.end};
}

DealComparison compareDeals(std::span<const ComparedOffer> offers, const FormatSettings& settings)
{
    DealComparison comparison;
    for (std::size_t i = 1; i < offers.size(); ++i)
        if (cents(offers[i].deal.totalCost) < cents(offers[comparison.cheapest].deal.totalCost))
            comparison.cheapest = i;
    const long double least = cents(offers[comparison.cheapest].deal.totalCost);
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const ComparedOffer& offer = offers[i];
        comparison.costsMoreBy.push_back(cents(cents(offer.deal.totalCost) - least));
        comparison.breakEvenRates.push_back(
            i == comparison.cheapest ? std::nullopt : breakEvenRate(offer.inputs, least, settings));
    }
    return comparison;
}

} // namespace calc
