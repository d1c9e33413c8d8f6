#pragma once

#include "DealComparison.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// How a figure of the comparison reads.
enum class FigureKind {
    money, // cents
    rate,  // percent, thousandths of a point
    count, // a whole number
    month, // a month, as year x 12 + month - 1
};

// One row of the comparison of offers: a figure of each offer.
struct FigureRow {
    std::string_view caption;
    FigureKind kind;
    // Empty where the offer has no such figure: an APR no rate gives, the
    // break-even rate of the cheapest.
    std::vector<std::optional<long double>> values;
    // In rows where less is better, the offers whose figure, as shown, is
    // the least (all of them when they tie); empty in the other rows.
    std::vector<std::size_t> best;

    bool isBest(std::size_t offer) const;
};

// The rows of a comparison, in the order they are shown: price, rebate,
// amount financed, rate, APR, term, monthly payment, number of payments,
// payoff month, total interest, cash at signing, total cost, what each costs
// more than the cheapest, and the break-even rate.
std::vector<FigureRow> comparisonRows(std::span<const ComparedOffer> offers,
                                      const DealComparison& comparison);

// A figure as a table shows it: "30,000.00", "6.500%", "60", "01/2032".
std::string figureText(FigureKind kind, long double value, const FormatSettings& settings);
// A figure as a CSV file or a script takes it: "30000.00", "6.500", "60",
// "2032-01".
std::string plainFigureText(FigureKind kind, long double value);

} // namespace calc
