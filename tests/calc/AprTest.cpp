/*
 * Tests the annual percentage rate from calc::PaymentStream, both on hand-built payment lists and
 * on deals run through computeAmortization and computeLoanFigures. The reference is worth(), which
 * discounts each monthly payment at a monthly rate, together with bisectedRate(), which finds the
 * rate where that worth equals the amount. The bisected rate times 1200000 is the APR in
 * thousandths of a percent, the same unit thousandths() gives for the reported percent. Seeded
 * random deals, boundary terms, exact one-payment cases, rounding at a half thousandth, and
 * streams with and without an APR are all compared this way.
 */
#include "calc/Apr.h"

#include "CaseName.h"
#include "calc/Amortization.h"
#include "calc/ComputeAction.h"
#include "calc/Deal.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using calc::PaymentStream;

// Builds a stream by adding the payments in their listed order.
PaymentStream streamOf(const std::vector<double>& payments)
{
    PaymentStream stream;
    for (const double payment : payments)
        stream.add(payment);
    return stream;
}

// The amounts actually paid in the schedule rows, in order, used as the stream to check against.
std::vector<double> paymentsOf(const calc::Amortization& amortization)
{
    std::vector<double> payments;
    for (const calc::ScheduleRow& row : amortization.rows)
        payments.push_back(row.payment);
    return payments;
}

// What the payments are worth at a monthly rate, summed one by one.
long double worth(const std::vector<double>& payments, long double rate)
{
    // Payment k, counting from 1, is divided by (1 + rate)^k, built up by repeated multiplication;
    // at rate 0.005 a single 1005 is worth 1005 / 1.005 = 1000.
    const long double discount = 1 / (1 + rate);
    long double factor = 1;
    long double sum = 0;
    for (const double payment : payments) {
        factor *= discount;
        sum += payment * factor;
    }
    return sum;
}

// The monthly rate by plain bisection, between -50 % and +200 % a month.
long double bisectedRate(const std::vector<double>& payments, long double amount)
{
    long double low = -0.5L;
    long double high = 2;
    // The bracket must hold: the worth is above the amount at −50 % a month and below it at +200
    // %, since worth falls as the rate rises for non-negative payments.
    EXPECT_GT(worth(payments, low), amount);
    EXPECT_LT(worth(payments, high), amount);
    // A worth still above the amount means the rate is too low. 100 halvings shrink the 2.5-wide
    // bracket to 2.5 / 2^100, below long double precision at these magnitudes.
    for (int step = 0; step < 100; ++step) {
        const long double middle = (low + high) / 2;
        (worth(payments, middle) > amount ? low : high) = middle;
    }
    return (low + high) / 2;
}

long long thousandths(long double percent)
{
    // Converts a percent to whole thousandths, with halves rounded away from zero by llround;
    // 6.0004 gives 6000.
    return std::llround(percent * 1000);
}

// A random deal; about one in ten bears no interest, one in twenty has a
// negative rate.
calc::LoanInputs randomDeal(std::mt19937_64& random)
{
    const auto uniform = [&](long double low, long double high) {
        return std::uniform_real_distribution<long double>(low, high)(random);
    };
    // cents rounds to hundredths, and chance is a coin that comes up true with probability p.
    const auto cents = [](long double value) { return std::round(value * 100) / 100; };
    const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    calc::LoanInputs in;
    in.start = in.extraOnceDate = {2027, 3, 31};
    in.amount = cents(uniform(500, 150000));
    // Zero with probability 0.1. Otherwise, 0.05 of the remaining deals draw a negative rate of 0
    // to −3.00 in hundredths, and the rest draw 0 to 30 in cents.
    in.rate = chance(0.1)    ? 0
              : chance(0.05) ? -std::round(uniform(0, 300)) / 100
                             : cents(uniform(0, 30));
    // One deal in ten gets a short term of 1 to 6 months; the rest get 12 to 120.
    in.term = chance(0.1) ? std::uniform_int_distribution<int>(1, 6)(random)
                          : std::uniform_int_distribution<int>(12, 120)(random);
    // Tax of 0 to 10.00 in hundredths in 70 % of deals; the other costs and credits below are
    // capped by a share of the amount or by a fixed sum.
    in.tax = chance(0.7) ? std::round(uniform(0, 1000)) / 100 : 0;
    in.down = chance(0.5) ? cents(uniform(0, in.amount / 4)) : 0;
    in.tradeIn = chance(0.4) ? cents(uniform(0, in.amount / 2)) : 0;
    in.tradeInOwed = chance(0.3) ? cents(uniform(0, in.amount / 2)) : 0;
    in.rebate = chance(0.3) ? cents(uniform(0, 3000)) : 0;
    in.feesTaxable = chance(0.5) ? cents(uniform(0, 900)) : 0;
    in.fees = chance(0.5) ? cents(uniform(0, 600)) : 0;
    in.loanFee = chance(0.6) ? cents(uniform(0, in.amount / 10)) : 0;
    in.taxBase = static_cast<calc::TaxBase>(std::uniform_int_distribution<int>(0, 2)(random));
    in.payTaxAndFeesUpfront = chance(0.3);
    return in;
}

TEST(Apr, AgreesWithAPlainBisectionOnRandomDeals)
{
    // A fixed seed, so every run draws the same deals.
    std::mt19937_64 random(20261212);
    int deals = 0;
    int nearAHalf = 0;
    while (deals < 3000) {
        const calc::LoanInputs in = randomDeal(random);
        const auto outcome = calc::computeAmortization(in, {});
        const auto* amortization = std::get_if<calc::Amortization>(&outcome);
        // Deals whose schedule is refused are skipped and not counted.
        if (!amortization)
            continue;
        const calc::Deal deal = calc::computeLoanFigures(in, *amortization, {}).deal;
        ASSERT_TRUE(deal.disclosure);
        // The APR is that of the amount financed as disclosed, in cents.
        ASSERT_TRUE(deal.disclosure->amountFinanced);
        const long double amount = calc::unitsOf(*deal.disclosure->amountFinanced);
        // An amount financed that is not positive, NaN included, must come with no APR, and the
        // deal does not count.
        if (!(amount > 0)) {
            EXPECT_FALSE(deal.disclosure->apr);
            continue;
        }
        ++deals;
        ASSERT_TRUE(deal.disclosure->apr) << deals;
        // 1200 turns the monthly rate into a yearly percent and 1000 turns that into thousandths:
        // 0.005 a month gives 6000.
        const long double exact = 1200000 * bisectedRate(paymentsOf(*amortization), amount);
        const long long shown = thousandths(*deal.disclosure->apr);
        // Within a millionth of a half thousandth the bisection's own
        // rounding may decide it; anywhere else the two agree exactly.
        const long double fromHalf = std::fabs(exact - std::floor(exact) - 0.5L);
        if (fromHalf < 1e-6L) {
            ++nearAHalf;
            EXPECT_LE(std::fabs(shown - exact), 0.5L + 1e-6L) << deals;
        } else {
            EXPECT_EQ(shown, std::llround(exact)) << deals << " " << static_cast<double>(exact);
        }
    }
    // Near-halves must stay rare, so the exact comparison covers almost every deal.
    EXPECT_LT(nearAHalf, 3);
}

// The shortest and the longest terms the walk pays off, with and without a
// loan fee.
TEST(Apr, AgreesWithAPlainBisectionFromOneMonthTo2308)
{
    // Terms 1, 2, 1200 and 2308, the last being the longest that still pays off; std::get throws
    // if any of them fails to compute.
    for (const std::int32_t term : {1, 2, 1200, 2308})
        for (const long double fee : {0.0L, 750.0L}) {
            calc::LoanInputs in;
            in.term = term;
            in.loanFee = fee;
            in.start = in.extraOnceDate = {2027, 3, 31};
            const auto amortization =
                std::get<calc::Amortization>(calc::computeAmortization(in, {}));
            const calc::Deal deal = calc::computeLoanFigures(in, amortization, {}).deal;
            ASSERT_TRUE(deal.disclosure && deal.disclosure->apr) << term;
            const long double exact =
                1200000 * bisectedRate(paymentsOf(amortization),
                                       calc::unitsOf(*deal.disclosure->amountFinanced));
            // Unlike the random deals, these allow no tolerance near a half.
            EXPECT_EQ(thousandths(*deal.disclosure->apr), std::llround(exact)) << term;
        }
}

// Payments whose APR is known exactly: one payment a month after the loan
// pays the amount and its month's interest.
TEST(Apr, OnePaymentIsTheAmountWithItsInterest)
{
    // 1005 a month after a loan of 1000 is 0.5 % a month or 6 % a year, giving 6000. A payment of
    // 1000 is 0 %; 990 is −1 % a month, giving −12000; 2000 is 100 % a month, giving 1200000.
    EXPECT_EQ(thousandths(*streamOf({1005}).annualPercentageRate(1000)), 6000);
    EXPECT_EQ(thousandths(*streamOf({1000}).annualPercentageRate(1000)), 0);
    EXPECT_EQ(thousandths(*streamOf({990}).annualPercentageRate(1000)), -12000);
    EXPECT_EQ(thousandths(*streamOf({2000}).annualPercentageRate(1000)), 1200000);
}

// A root a hair's breadth either side of a half thousandth rounds to its
// own side: "exact" is the rounding of the root, not a value within 0.001.
TEST(Apr, RoundsAsTheRootRounds)
{
    const double payment = 1.005;
    for (const long double half : {6000.5L, 6001.5L, -4321.5L, 0.5L, -0.5L}) {
        const long double rateAtHalf = half / 1200000;
        // The amount at which the single payment's rate is exactly the half: payment / (1 + rate).
        const long double amountAtHalf = payment / (1 + rateAtHalf);
        for (const int side : {-1, 1}) {
            // A larger amount lowers the rate.
            const long double amount = amountAtHalf * (1 - side * 1e-15L);
            // Side +1 shrinks the amount, which puts the rate just above the half, so it rounds up
            // (6000.5 gives 6001, −0.5 gives 0). Side −1 rounds down, so −4321.5 gives −4322.
            const long double expected = side > 0 ? std::ceil(half) : std::floor(half);
            const auto apr = streamOf({payment}).annualPercentageRate(amount);
            ASSERT_TRUE(apr);
            EXPECT_EQ(thousandths(*apr), static_cast<long long>(expected))
                << static_cast<double>(half) << " " << side;
        }
    }
}

TEST(Apr, LevelPaymentsGiveTheirRate)
{
    // 10,000 at 6 % over 45 months, each payment unrounded but the stored
    // double: the rate comes back to the thousandth.
    const long double rate = 0.005L;
    // g = 1.005^45, and the level payment is g·r / (g − 1) × 10000, about 248.7117, cast to double
    // just as stored rows are.
    const long double g = std::pow(1 + rate, 45.0L);
    const double level = static_cast<double>(g * rate / (g - 1) * 10000);
    EXPECT_EQ(thousandths(*streamOf(std::vector<double>(45, level)).annualPercentageRate(10000)),
              6000);
}

struct StreamCase {
    const char* name;
    std::vector<double> payments;
    long double amount;
    bool hasApr;
};

void PrintTo(const StreamCase& c, std::ostream* out)
{
    *out << c.name;
}

class AprOfStream : public testing::TestWithParam<StreamCase> {};

TEST_P(AprOfStream, IsComputedWhereOneExists)
{
    const StreamCase& c = GetParam();
    const auto apr = streamOf(c.payments).annualPercentageRate(c.amount);
    ASSERT_EQ(apr.has_value(), c.hasApr);
    if (!apr)
        return;
    // The payments are worth the amount at the rate's own rounding bounds.
    const long double below = (*apr - 0.0005L) / 1200;
    const long double above = (*apr + 0.0005L) / 1200;
    EXPECT_GE(worth(c.payments, below), c.amount * (1 - 1e-15L));
    EXPECT_LE(worth(c.payments, above), c.amount * (1 + 1e-15L));
}

// count payments of one amount with a different last payment; count must be at least one for
// back().
std::vector<double> repeated(std::size_t count, double payment, double last)
{
    std::vector<double> payments(count, payment);
    payments.back() = last;
    return payments;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AprOfStream,
    testing::Values(StreamCase{"LongWalk", repeated(2185, 50.034, 12.5), 10000, true},
                    StreamCase{"TwelveHundredMonths", repeated(1201, 50.26, 9.841), 10000, true},
                    StreamCase{"InterestFreeLevel", repeated(36, 500, 500), 18000, true},
                    StreamCase{"PaymentsShortOfTheAmount", repeated(60, 150, 150), 10000, true},
                    StreamCase{"PaymentsFarAboveTheAmount", repeated(60, 500, 500), 0.01L, true},
                    StreamCase{"ADeferredFirstPayment", {0, 0, 0, 400, 400, 400, 400}, 1500, true},
                    StreamCase{"ALastPaymentOfZero", {300, 300, 300, 0}, 850, true},
                    StreamCase{"Irregular", {10, 5000, 0, 1, 1, 1, 2500.5, 7}, 7000, true},
                    StreamCase{"HugePayments", {1e300, 1e300}, 1e299L, true},
                    StreamCase{"TinyAmount", {1e-300, 1}, 1e-290L, true},
                    StreamCase{"NoAmount", {100, 100}, 0, false},
                    StreamCase{"NegativeAmount", {100, 100}, -50, false},
                    StreamCase{"NoPayments", {}, 100, false},
                    StreamCase{"OnlyZeroPayments", {0, 0, 0}, 100, false},
                    StreamCase{"ANegativePayment", {100, -1, 100}, 150, false},
                    StreamCase{"NotANumber", {100, std::nan("")}, 150, false},
                    StreamCase{"InfinitePayment", {100, HUGE_VAL}, 150, false},
                    StreamCase{"InfiniteAmount", {100, 100}, HUGE_VALL, false}),
    testsupport::caseName);

TEST(Apr, NegativeRateLoan)
{
    calc::LoanInputs in;
    // A −2 % note rate must give a negative APR within 0.02 of −2.
    in.rate = -2;
    in.term = 40;
    in.start = in.extraOnceDate = {2027, 1, 1};
    const auto amortization = std::get<calc::Amortization>(calc::computeAmortization(in, {}));
    const calc::Deal deal = calc::computeLoanFigures(in, amortization, {}).deal;
    ASSERT_TRUE(deal.disclosure && deal.disclosure->apr);
    EXPECT_NEAR(*deal.disclosure->apr, -2, 0.02);
}

} // namespace
