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

// Why an offer has no figure in a row.
enum class MissingFigure {
    none,     // it has no such figure: an APR no rate gives, a break-even
              // rate where even 0 % costs more than the cheapest
    noCents,  // an amount too large for its cents to be exact
    cheapest, // the break-even rate of the cheapest, the measure of others
};

// One row of the comparison of offers: a figure of each offer.
struct FigureRow {
    std::string_view caption;
    FigureKind kind;
    // Empty where the offer has no such figure (see missing()).
    std::vector<std::optional<long double>> values;
    // In rows where less is better, the offers whose figure, as shown, is
    // the least (all of them when they tie), unless every offer's is the
    // same: a mark that all share tells nothing. Empty in the other rows.
    std::vector<std::size_t> best;
    // In the break-even row, the cheapest offer, whose cost the others'
    // rates are measured against.
    std::optional<std::size_t> cheapest;

    bool isBest(std::size_t offer) const;
    // Why the offer's value is empty.
    MissingFigure missing(std::size_t offer) const;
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

// An offer's cell of a row as amortize's table shows it: its figure as
// figureText gives it, else "none", "—" for an amount without cents, or
// "cheapest".
std::string cellText(const FigureRow& row, std::size_t offer, const FormatSettings& settings);
// The same as a CSV field: its plain figure, "cheapest", or nothing.
std::string plainCellText(const FigureRow& row, std::size_t offer);

} // namespace calc
