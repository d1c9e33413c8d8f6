#include "DealComparison.h"

#include "Amortization.h"
#include "IntegerSearch.h"
#include "LoanTotals.h"

#include <cmath>
#include <cstdint>
#include <variant>

namespace calc {

namespace {

long double rateOfThousandths(std::int64_t thousandths)
{
    // A quotient of two exact integers rounds once, to the long double that
    // the rate's decimal text reads as.
    return static_cast<long double>(thousandths) / 1000;
}

// Whether the loan at this rate costs no more than the ceiling: its total
// cost as its totals give it. A walk that fails, or whose cost has no
// cents, costs too much.
class CostAtRate {
public:
    CostAtRate(const LoanInputs& inputs, Cents ceiling, const FormatSettings& settings)
        : inputs_(inputs), ceiling_(ceiling), settings_(settings)
    {}

    bool withinCeiling(std::int64_t thousandths)
    {
        inputs_.rate = rateOfThousandths(thousandths);
        const auto outcome = computeAmortization(inputs_, settings_);
        const auto* walk = std::get_if<Amortization>(&outcome);
        if (!walk)
            return false;
        const Money cost = computeRowTotals(inputs_, *walk).totalCost;
        return cost && *cost <= ceiling_;
    }

private:
    LoanInputs inputs_;
    Cents ceiling_;
    const FormatSettings& settings_;
};

// Far beyond any rate a walk computes: the search ends there at the latest.
constexpr std::int64_t highestThousandths = std::int64_t{1} << 40;

// Orders total costs, one without cents after all others.
std::int64_t costOrder(const Money& cost)
{
    return cost ? cost->count : INT64_MAX;
}

// The first offer, but the one left out, whose total cost is least.
std::optional<std::size_t> leastCostly(std::span<const ComparedOffer> offers,
                                       std::optional<std::size_t> leftOut)
{
    std::optional<std::size_t> least;
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (i != leftOut && (!least || costOrder(offers[i].deal.totalCost) <
                                           costOrder(offers[*least].deal.totalCost)))
            least = i;
    return least;
}

} // namespace

std::optional<long double> breakEvenRate(const LoanInputs& inputs, Cents ceiling,
                                         const FormatSettings& settings)
{
    CostAtRate cost(inputs, ceiling, settings);
    if (!cost.withinCeiling(0))
        return std::nullopt;
    // The loan's own rate is a good first guess: offers are alike.
    const long double ownRate = std::ceil(inputs.rate * 1000);
    const std::int64_t guess =
        ownRate > 0 && ownRate < highestThousandths ? static_cast<std::int64_t>(ownRate) : 0;
    return rateOfThousandths(lastHolding(0, guess, highestThousandths,
                                         [&](std::int64_t k) { return cost.withinCeiling(k); }));
}

ComparedOffer offerOf(const LoanInputs& inputs, const Amortization& amortization,
                      const LoanTotals& totals, const Deal& deal)
{
    return {inputs, deal, amortization.rows.front().payment, totals.end};
}

DealComparison compareDeals(std::span<const ComparedOffer> offers, const FormatSettings& settings)
{
    return compareDealsWith(offers, [&](std::size_t offer, Cents ceiling) {
        return breakEvenRate(offers[offer].inputs, ceiling, settings);
    });
}

DealComparison compareDealsWith(std::span<const ComparedOffer> offers,
                                const BreakEvenSearch& breakEven)
{
    DealComparison comparison;
    comparison.cheapest = *leastCostly(offers, std::nullopt);
    comparison.next = leastCostly(offers, comparison.cheapest);
    const Money least = offers[comparison.cheapest].deal.totalCost;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        comparison.costsMoreBy.push_back(offers[i].deal.totalCost - least);
        comparison.breakEvenRates.push_back(
            i == comparison.cheapest || !least ? std::nullopt : breakEven(i, *least));
    }
    return comparison;
}

Money DealComparison::lead() const
{
    return next ? costsMoreBy[*next] : std::nullopt;
}

} // namespace calc
