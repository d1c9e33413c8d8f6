#include "calc/DealComparison.h"

#include "CaseName.h"
#include "MoneyChecks.h"
#include "calc/Amortization.h"
#include "calc/ComputeAction.h"
#include "calc/OfferFigures.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using calc::ComparedOffer;
using calc::LoanInputs;

struct Offer {
    long double price, rebate, rate;
    std::int32_t term;
    long double tradeIn = 0, tradeInOwed = 0;
};

LoanInputs inputsOf(const Offer& offer)
{
    LoanInputs in;
    in.amount = offer.price;
    in.rebate = offer.rebate;
    in.rate = offer.rate;
    in.term = offer.term;
    in.tradeIn = offer.tradeIn;
    in.tradeInOwed = offer.tradeInOwed;
    in.down = 0;
    in.tax = 0;
    in.start = in.extraOnceDate = {2027, 1, 15};
    return in;
}

ComparedOffer computed(const LoanInputs& in)
{
    const auto outcome = calc::computeAmortization(in, {});
    if (const auto* failure = std::get_if<calc::ComputeFailure>(&outcome))
        ADD_FAILURE() << failure->message;
    const auto& walk = std::get<calc::Amortization>(outcome);
    const auto figures = calc::computeLoanFigures(in, walk, {});
    return calc::offerOf(in, walk, figures.totals, figures.deal);
}

// The total cost at a rate, in cents; none where the loan does not compute.
calc::Money costAtRate(LoanInputs in, long double rate)
{
    in.rate = rate;
    const auto outcome = calc::computeAmortization(in, {});
    const auto* walk = std::get_if<calc::Amortization>(&outcome);
    return walk ? calc::computeLoanFigures(in, *walk, {}).deal.totalCost : std::nullopt;
}

// Offers a buyer weighs, with what a hand computation gives: the cheapest,
// the next cheapest, the cents each other costs more, and where it breaks
// even.
struct ComparisonCase {
    const char* name;
    std::vector<Offer> offers;
    std::size_t cheapest;
    std::size_t next;
    std::vector<long double> costsMoreBy;
    std::vector<std::optional<long double>> breakEven;
};

void PrintTo(const ComparisonCase& c, std::ostream* out)
{
    *out << c.name;
}

// A 0 % offer costs its price, and the 2,500 rebate at 6.5 % costs 2,284.15
// more: it breaks even at 3.477 %. The same loan over 72 months costs 800.74
// more than over 60 (4,686.55 of interest against 3,885.81). A trade-in owed
// 3,000 more than it is worth adds that negative equity to the amount
// financed, and its interest to the cost. Worked out apart from this code in
// exact decimals: each month's interest to thousandths, the last payment
// closing the balance, each total cost to the cent. Of three, the next is
// the one between: 60 months at 4.9 % costs 3,885.81 more than 0 %, and 72
// months 4,686.55 more; both break even at 0 %, where they cost the price.
const std::vector<ComparisonCase> cases = {
    {"rebateAgainstLowRate",
     {{30000, 0, 0, 60}, {30000, 2500, 6.5, 60}},
     0,
     1,
     {0, 2284.15},
     {std::nullopt, 3.477}},
    {"twoTerms",
     {{30000, 0, 4.9, 72}, {30000, 0, 4.9, 60}},
     1,
     0,
     {800.74, 0},
     {4.093, std::nullopt}},
    {"negativeEquity",
     {{30000, 0, 5, 60, 8000, 11000}, {30000, 0, 5, 60}},
     1,
     0,
     {396.82, 0},
     {4.561, std::nullopt}},
    {"nextOfThree",
     {{30000, 0, 4.9, 72}, {30000, 0, 0, 60}, {30000, 0, 4.9, 60}},
     1,
     2,
     {4686.55, 0, 3885.81},
     {0, std::nullopt, 0}},
};

class DealComparisonTable : public testing::TestWithParam<ComparisonCase> {};

TEST_P(DealComparisonTable, FindsTheCheapestAndEachBreakEvenRate)
{
    const ComparisonCase& given = GetParam();
    std::vector<ComparedOffer> offers;
    for (const Offer& offer : given.offers)
        offers.push_back(computed(inputsOf(offer)));
    const auto comparison = calc::compareDeals(offers, {});
    EXPECT_EQ(comparison.cheapest, given.cheapest);
    EXPECT_EQ(comparison.next, given.next);
    EXPECT_EQ(comparison.lead(), calc::Cents{std::llround(given.costsMoreBy[given.next] * 100)});
    for (std::size_t i = 0; i < offers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(comparison.costsMoreBy[i], calc::Cents{std::llround(given.costsMoreBy[i] * 100)});
        ASSERT_EQ(comparison.breakEvenRates[i].has_value(), given.breakEven[i].has_value());
        if (!given.breakEven[i])
            continue;
        EXPECT_EQ(std::llround(*comparison.breakEvenRates[i] * 1000),
                  std::llround(*given.breakEven[i] * 1000));
        // Put back into its deal, the rate costs at most the cheapest, and
        // a thousandth of a point more costs more.
        const calc::Cents least = *offers[comparison.cheapest].deal.totalCost;
        EXPECT_LE(costAtRate(offers[i].inputs, *comparison.breakEvenRates[i]), least);
        EXPECT_GT(costAtRate(offers[i].inputs, *comparison.breakEvenRates[i] + 0.001L), least);
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, DealComparisonTable, testing::ValuesIn(cases),
                         testsupport::caseName);

TEST(NextCheapest, IsNoneOfASingleOffer)
{
    const auto comparison =
        calc::compareDeals(std::vector{computed(inputsOf({30000, 0, 5, 60}))}, {});
    EXPECT_FALSE(comparison.next.has_value());
    EXPECT_FALSE(comparison.lead().has_value());
}

TEST(NextCheapest, OfTwoThatCostTheSameIsTheSecondLedByNothing)
{
    const auto offer = computed(inputsOf({30000, 0, 5, 60}));
    const auto dear = computed(inputsOf({30000, 0, 6, 60}));
    const auto comparison = calc::compareDeals(std::vector{dear, offer, offer}, {});
    EXPECT_EQ(comparison.cheapest, 1u);
    EXPECT_EQ(comparison.next, 2u);
    EXPECT_EQ(comparison.lead(), calc::Cents{0});
}

TEST(NextCheapest, LeadsByNothingKnownWhereItsCostHasNoCents)
{
    // A cost too large for cents is the dearest of all; the difference to
    // it cannot be told in cents.
    const auto offer = computed(inputsOf({30000, 0, 5, 60}));
    auto vast = offer;
    vast.deal.totalCost = std::nullopt;
    const auto comparison = calc::compareDeals(std::vector{vast, offer}, {});
    EXPECT_EQ(comparison.cheapest, 1u);
    EXPECT_EQ(comparison.next, 0u);
    EXPECT_FALSE(comparison.lead().has_value());
}

TEST(BreakEvenRate, IsNoneWhereEvenNoInterestCostsMore)
{
    // 2,000 more for the car than the other's whole cost at 0 %.
    const auto cheap = computed(inputsOf({28000, 0, 0, 60}));
    const auto dear = computed(inputsOf({30000, 0, 1.9, 60}));
    const auto comparison = calc::compareDeals(std::vector{dear, cheap}, {});
    EXPECT_EQ(comparison.cheapest, 1u);
    EXPECT_FALSE(comparison.breakEvenRates[0].has_value());
}

TEST(BreakEvenRate, RisesAboveTheOwnRateOfAnOfferThatTies)
{
    // Two offers alike: the first is the cheapest, and the second may rise
    // no more than a rounding of a cent above its own rate.
    const auto offer = computed(inputsOf({30000, 0, 5, 60}));
    const auto comparison = calc::compareDeals(std::vector{offer, offer}, {});
    EXPECT_EQ(comparison.cheapest, 0u);
    ASSERT_TRUE(comparison.breakEvenRates[1].has_value());
    EXPECT_GE(*comparison.breakEvenRates[1], 5);
    EXPECT_LT(*comparison.breakEvenRates[1], 5.01L);
}

TEST(BreakEvenRate, ComesFromTheSearchGivenForEachOfferButTheCheapest)
{
    // A search that remembers is asked once per dearer offer, against the
    // cheapest's cost, and its answers are the comparison's.
    const std::vector offers{computed(inputsOf({30000, 0, 6.5, 60})),
                             computed(inputsOf({30000, 2500, 6.5, 60})),
                             computed(inputsOf({31000, 0, 1.9, 72}))};
    std::vector<std::pair<std::size_t, calc::Cents>> asked;
    const auto comparison =
        calc::compareDealsWith(offers, [&](std::size_t offer, calc::Cents ceiling) {
            asked.emplace_back(offer, ceiling);
            return std::optional<long double>(offer);
        });
    const calc::Cents least = *offers[comparison.cheapest].deal.totalCost;
    EXPECT_EQ(comparison.cheapest, 1u);
    EXPECT_EQ(asked, (std::vector<std::pair<std::size_t, calc::Cents>>{{0, least}, {2, least}}));
    EXPECT_EQ(comparison.breakEvenRates,
              (std::vector<std::optional<long double>>{0, std::nullopt, 2}));
    EXPECT_EQ(calc::compareDeals(offers, {}).breakEvenRates[2],
              calc::breakEvenRate(offers[2].inputs, least, {}));
}

TEST(ComparisonRows, ShowEachFigureAndMarkTheLeastWhereLessIsBetter)
{
    const std::vector offers{computed(inputsOf({30000, 0, 0, 60})),
                             computed(inputsOf({30000, 2500, 6.5, 60}))};
    const auto rows = calc::comparisonRows(offers, calc::compareDeals(offers, {}));
    struct Expected {
        const char* caption;
        const char* first;
        const char* second;
        const char* plainSecond;
        std::vector<std::size_t> best;
    };
    const Expected expected[] = {
        {"Price", "30,000.00", "30,000.00", "30000.00", {}},
        {"Rebate", "0.00", "2,500.00", "2500.00", {}},
        {"Amount financed", "30,000.00", "27,500.00", "27500.00", {}},
        {"Rate", "0.000%", "6.500%", "6.500", {}},
        {"APR", "0.000%", "6.500%", "6.500", {0}},
        {"Term (months)", "60", "60", "60", {}},
        {"Monthly payment", "500.00", "538.07", "538.07", {0}},
        {"Number of payments", "60", "60", "60", {}},
        {"Payoff month", "01/2032", "01/2032", "2032-01", {}},
        {"Total interest", "0.00", "4,784.15", "4784.15", {0}},
        {"Cash at signing", "0.00", "0.00", "0.00", {}},
        {"Total cost", "30,000.00", "32,284.15", "32284.15", {0}},
        {"Costs more than the cheapest by", "0.00", "2,284.15", "2284.15", {}},
    };
    ASSERT_EQ(rows.size(), std::size(expected) + 1);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].caption);
        const calc::FigureRow& row = rows[i];
        EXPECT_EQ(row.caption, expected[i].caption);
        ASSERT_TRUE(row.values[0] && row.values[1]);
        EXPECT_EQ(calc::figureText(row.kind, *row.values[0], {}), expected[i].first);
        EXPECT_EQ(calc::figureText(row.kind, *row.values[1], {}), expected[i].second);
        EXPECT_EQ(calc::plainFigureText(row.kind, *row.values[1]), expected[i].plainSecond);
        EXPECT_EQ(row.best, expected[i].best);
    }
    EXPECT_EQ(rows.back().caption, "Break-even rate");
    EXPECT_FALSE(rows.back().values[0].has_value());
    EXPECT_EQ(calc::plainFigureText(rows.back().kind, *rows.back().values[1]), "3.477");
}

// The row of the figure `caption`.
const calc::FigureRow& rowOf(const std::vector<calc::FigureRow>& rows, std::string_view caption)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const calc::FigureRow& row) {
        return row.caption == caption;
    });
    if (found == rows.end())
        throw std::out_of_range(std::string(caption));
    return *found;
}

// Which offers a row marks as its least: those that share it, unless all
// of them do, where the mark would tell nothing.
struct MarkCase {
    const char* name;
    std::vector<Offer> offers;
    const char* caption;
    std::vector<std::size_t> best;
};

class MarkTable : public testing::TestWithParam<MarkCase> {};

TEST_P(MarkTable, MarksTheLeastUnlessEveryOfferHasIt)
{
    std::vector<ComparedOffer> offers;
    for (const Offer& offer : GetParam().offers)
        offers.push_back(computed(inputsOf(offer)));
    const auto rows = calc::comparisonRows(offers, calc::compareDeals(offers, {}));
    EXPECT_EQ(rowOf(rows, GetParam().caption).best, GetParam().best);
}

INSTANTIATE_TEST_SUITE_P(Rows, MarkTable,
                         testing::ValuesIn(std::vector<MarkCase>{
                             {"twoOfThreeShareTheLeast",
                              {{30000, 0, 5, 60}, {30000, 0, 6, 60}, {30000, 0, 5, 60}},
                              "Total cost",
                              {0, 2}},
                             {"allThreeTheSame",
                              {{30000, 0, 5, 60}, {30000, 0, 6, 60}, {30000, 0, 5, 60}},
                              "Cash at signing",
                              {}},
                             {"aSingleOffer", {{30000, 0, 5, 60}}, "Total cost", {}},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// What each output shows where an offer has no figure: the cheapest's own
// break-even rate, a rate even 0 % cannot reach, an amount without cents.
TEST(MissingFigures, SayWhyTheFigureIsMissing)
{
    const auto cheap = computed(inputsOf({28000, 0, 0, 60}));
    const auto dear = computed(inputsOf({30000, 0, 1.9, 60}));
    auto vast = dear;
    vast.deal.totalCost = std::nullopt;
    const std::vector offers{dear, cheap, vast};
    const auto rows = calc::comparisonRows(offers, calc::compareDeals(offers, {}));
    const auto& breakEven = rowOf(rows, "Break-even rate");
    EXPECT_EQ(breakEven.missing(1), calc::MissingFigure::cheapest);
    EXPECT_EQ(calc::cellText(breakEven, 1, {}), "cheapest");
    EXPECT_EQ(calc::plainCellText(breakEven, 1), "cheapest");
    EXPECT_EQ(breakEven.missing(0), calc::MissingFigure::none);
    EXPECT_EQ(calc::cellText(breakEven, 0, {}), "none");
    EXPECT_EQ(calc::plainCellText(breakEven, 0), "");
    const auto& cost = rowOf(rows, "Total cost");
    EXPECT_EQ(cost.missing(2), calc::MissingFigure::noCents);
    EXPECT_EQ(calc::cellText(cost, 2, {}), "\u2014");
    EXPECT_EQ(calc::plainCellText(cost, 2), "");
    EXPECT_EQ(calc::cellText(cost, 1, {}), "28,000.00");
    EXPECT_EQ(calc::plainCellText(cost, 1), "28000.00");
}

} // namespace
