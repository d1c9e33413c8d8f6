/*
 * Builds the rows of the offer comparison and turns their cells into text. A static list of row
 * descriptions pairs a caption and kind with a function that reads the figure from a
 * ComparedOffer. comparisonRows applies each function to every offer in order, marks the least
 * where less is better, then appends two rows copied from the DealComparison. figureText and
 * plainFigureText render a value by its kind for the table and for CSV. cellText and plainCellText
 * also give the text for an empty value, chosen by FigureRow::missing.
 */
#include "OfferFigures.h"

#include "NumberFormat.h"
#include "Rounding.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace calc {

namespace {

using Figure = std::function<std::optional<long double>(const ComparedOffer&)>;

// lessIsBetter decides whether comparisonRows fills the row's best list through least().
struct RowDescription {
    std::string_view caption;
    FigureKind kind;
    bool lessIsBetter;
    Figure figure;
};

// The FigureKind::month encoding: January 2032 is 2032 * 12 + 1 - 1 = 24384, which figureText
// turns back into "01/2032".
long double monthIndex(const YearMonth& month)
{
    return static_cast<long double>(month.year) * 12 + month.month - 1;
}

// Empty when the deal has no disclosure; missing() then reports none, because the row is a rate
// row with no cheapest offer set.
std::optional<long double> apr(const ComparedOffer& offer)
{
    if (!offer.deal.disclosure)
        return std::nullopt;
    return offer.deal.disclosure->apr;
}

const std::vector<RowDescription>& rowsOfEachOffer()
{
    using K = FigureKind;
    // Built once, on the first call; the order of this list is the order of the rows shown.
    static const std::vector<RowDescription> rows = {
        {"Price", K::money, false, [](const ComparedOffer& o) { return unitsOf(o.deal.price); }},
        {"Rebate", K::money, false, [](const ComparedOffer& o) { return unitsOf(o.deal.rebate); }},
        {"Amount financed", K::money, false,
         [](const ComparedOffer& o) { return unitsOf(o.deal.amountFinanced); }},
        {"Rate", K::rate, false, [](const ComparedOffer& o) { return o.inputs.rate; }},
        {"APR", K::rate, true, apr},
        {"Term (months)", K::count, false,
         [](const ComparedOffer& o) { return static_cast<long double>(o.inputs.months()); }},
        {"Monthly payment", K::money, true,
         [](const ComparedOffer& o) { return o.monthlyPayment; }},
        {"Number of payments", K::count, false,
         [](const ComparedOffer& o) { return static_cast<long double>(o.end.payments); }},
        {"Payoff month", K::month, false,
         [](const ComparedOffer& o) { return monthIndex(o.end.payoff); }},
        {"Total interest", K::money, true,
         [](const ComparedOffer& o) { return unitsOf(o.end.totalInterest); }},
        {"Cash at signing", K::money, true,
         [](const ComparedOffer& o) { return unitsOf(o.deal.cashAtSigning); }},
        {"Total cost", K::money, true,
         [](const ComparedOffer& o) { return unitsOf(o.deal.totalCost); }},
    };
    return rows;
}

// The figure as it is shown, for finding the least: cents or thousandths.
long double shown(FigureKind kind, long double value)
{
    // Compares figures at the precision they are shown in. For money, 10.004 and 10.001 both scale
    // to 1000 and so tie.
    const long double scale = kind == FigureKind::rate ? 1000 : 100;
    return roundHalfToEven(value * scale);
}

// Takes two passes: first the lowest shown value among the offers that have one, then every index
// that reaches it. Offers without a value are skipped. When no offer has a value, lowest stays
// empty and nothing matches.
std::vector<std::size_t> least(const FigureRow& row)
{
    std::optional<long double> lowest;
    for (const auto& value : row.values)
        if (value && (!lowest || shown(row.kind, *value) < *lowest))
            lowest = shown(row.kind, *value);
    std::vector<std::size_t> best;
    for (std::size_t i = 0; i < row.values.size(); ++i)
        if (row.values[i] && shown(row.kind, *row.values[i]) == lowest)
            best.push_back(i);
    // With three offers all at 250.00 the list {0, 1, 2} is dropped. With two of three tied
    // lowest, {0, 2} is kept. If any value is empty, the sizes differ and the list is kept.
    if (best.size() == row.values.size())
        best.clear();
    return best;
}

// Shared by both cell functions, so the table and the CSV read the same word.
constexpr std::string_view cheapestText = "cheapest";

} // namespace

// Each row holds one value per offer, in the order of offers. The last two rows take their vectors
// from the comparison as they stand, and the cell functions index them by offer position.
std::vector<FigureRow> comparisonRows(std::span<const ComparedOffer> offers,
                                      const DealComparison& comparison)
{
    std::vector<FigureRow> rows;
    for (const RowDescription& description : rowsOfEachOffer()) {
        FigureRow row{description.caption, description.kind, {}, {}, {}};
        for (const ComparedOffer& offer : offers)
            row.values.push_back(description.figure(offer));
        if (description.lessIsBetter)
            row.best = least(row);
        rows.push_back(std::move(row));
    }
    // No best marks and no cheapest offer, so an empty value here reads as noCents through
    // missing().
    FigureRow more{"Costs more than the cheapest by", FigureKind::money, {}, {}, {}};
    for (const Money& difference : comparison.costsMoreBy)
        more.values.push_back(unitsOf(difference));
    rows.push_back(std::move(more));
    // The cheapest offer is recorded so that its empty break-even cell reads "cheapest"; this row
    // gets no best marks.
    rows.push_back(
        {"Break-even rate", FigureKind::rate, comparison.breakEvenRates, {}, comparison.cheapest});
    return rows;
}

// A linear search; best holds at most one entry per offer.
bool FigureRow::isBest(std::size_t offer) const
{
    return std::find(best.begin(), best.end(), offer) != best.end();
}

// The cheapest test comes first, so the break-even row reports cheapest even though its kind is
// rate. In other rows cheapest is empty and never equals an offer.
MissingFigure FigureRow::missing(std::size_t offer) const
{
    if (cheapest == offer)
        return MissingFigure::cheapest;
    return kind == FigureKind::money ? MissingFigure::noCents : MissingFigure::none;
}

// The month case leaves the switch and falls through to the shared formatting below.
std::string figureText(FigureKind kind, long double value, const FormatSettings& settings)
{
    switch (kind) {
    case FigureKind::money:
        return formatFloat(picture::money, value, settings);
    case FigureKind::rate:
        return formatFloat("#,0.000%", value, settings);
    case FigureKind::count:
        return formatFloat("#,0", value, settings);
    case FigureKind::month:
        break;
    }
    // The index is truncated to an integer, then split: 24384 % 12 + 1 = 1 and 24384 / 12 = 2032,
    // giving "01/2032".
    const auto index = static_cast<long long>(value);
    char text[24];
    std::snprintf(text, sizeof text, "%02lld/%04lld", index % 12 + 1, index / 12);
    return text;
}

// Uses a default-constructed FormatSettings and pictures without grouping.
std::string plainFigureText(FigureKind kind, long double value)
{
    // Rounded as the table rounds: the same figure never reads two ways.
    const FormatSettings plain;
    switch (kind) {
    case FigureKind::money:
        return formatFloat("0.00", value, plain);
    case FigureKind::rate:
        return formatFloat("0.000", value, plain);
    case FigureKind::count:
        return formatFloat("0", value, plain);
    case FigureKind::month:
        break;
    }
    const auto index = static_cast<long long>(value);
    char text[24];
    // Year first ("2032-01"), so that text order matches month order.
    std::snprintf(text, sizeof text, "%04lld-%02lld", index / 12, index % 12 + 1);
    return text;
}

// A present value is formatted whatever the reason recorded for the row; the reason only matters
// for an empty cell.
std::string cellText(const FigureRow& row, std::size_t offer, const FormatSettings& settings)
{
    if (const auto& value = row.values[offer])
        return figureText(row.kind, *value, settings);
    switch (row.missing(offer)) {
    case MissingFigure::noCents:
        return "\u2014";
    case MissingFigure::cheapest:
        return std::string(cheapestText);
    case MissingFigure::none:
        break;
    }
    return "none";
}

// Only the cheapest marker gets text; every other empty cell becomes an empty CSV field.
std::string plainCellText(const FigureRow& row, std::size_t offer)
{
    if (const auto& value = row.values[offer])
        return plainFigureText(row.kind, *value);
    return row.missing(offer) == MissingFigure::cheapest ? std::string(cheapestText)
                                                         : std::string();
}

} // namespace calc
