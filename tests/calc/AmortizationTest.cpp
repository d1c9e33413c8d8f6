/*
 * Tests the loan schedule from calc::computeAmortization, which returns either an Amortization or
 * a ComputeFailure carrying a message. An Amortization holds the base payment, the monthly rate,
 * the amount financed and the dated rows. Each test starts from defaults() and changes a few
 * LoanInputs fields. It then reads the rows through compute() or the failure text through
 * failureOf(). Under those defaults the schedule repays 10000 at a monthly rate of 0.005 in 45
 * rows, from 09/2011 to 05/2015, and most expected figures are worked from that. Parameterised
 * suites list inputs that must fail, inputs that must still pay off, and interest-free loans over
 * every term from 1 to 120 months.
 */
#include "calc/Amortization.h"

#include "CaseName.h"
#include "calc/Messages.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using calc::Amortization;
using calc::ComputeFailure;
using calc::LoanInputs;
using calc::ScheduleRow;

// Default format settings shared by every computeAmortization call in this file, so all tests
// format the same way.
const calc::FormatSettings dot;

// The window's defaults with a start in August 2011.
LoanInputs defaults()
{
    LoanInputs in;
    in.start = {2011, 8, 15};
    // The one-time extra date equals the start, so a one-time amount set by a test falls before
    // the first payment (09/2011) unless the test moves the date.
    in.extraOnceDate = {2011, 8, 15};
    return in;
}

// A failure is reported as a non-fatal test failure, but std::get still runs and throws
// std::bad_variant_access, which ends the test.
Amortization compute(const LoanInputs& in)
{
    auto outcome = calc::computeAmortization(in, dot);
    if (auto* failure = std::get_if<ComputeFailure>(&outcome))
        ADD_FAILURE() << failure->message;
    return std::get<Amortization>(std::move(outcome));
}

// Returns the failure's message, or the marker "(computed)" when a schedule was produced, so a
// mismatch shows which of the two happened.
std::string failureOf(const LoanInputs& in)
{
    const auto outcome = calc::computeAmortization(in, dot);
    const auto* failure = std::get_if<ComputeFailure>(&outcome);
    return failure ? failure->message : "(computed)";
}

// Rows compared to the thousandth.
void expectRow(const ScheduleRow& row, std::string_view date, double payment, double principal,
               double interest, double total, double balance)
{
    EXPECT_EQ(row.date.view(), date);
    // 5e-4 is half a thousandth, so each figure must match the expected value to the third
    // decimal.
    EXPECT_NEAR(row.payment, payment, 5e-4);
    EXPECT_NEAR(row.principalPaid, principal, 5e-4);
    EXPECT_NEAR(row.interestPaid, interest, 5e-4);
    EXPECT_NEAR(row.totalInterest, total, 5e-4);
    EXPECT_NEAR(row.balance, balance, 5e-4);
}

// Adds one member of every row, chosen by a pointer to member such as &ScheduleRow::payment; an
// empty vector sums to 0.
double sum(const std::vector<ScheduleRow>& rows, double ScheduleRow::*field)
{
    return std::accumulate(rows.begin(), rows.end(), 0.0,
                           [&](double s, const ScheduleRow& r) { return s + r.*field; });
}

TEST(Amortization, DefaultSchedule)
{
    const Amortization a = compute(defaults());
    EXPECT_EQ(a.monthlyRate, 0.005L);
    // The base payment is the unrounded level payment, 248.7117; each row pays it rounded to
    // 248.712.
    EXPECT_NEAR(static_cast<double>(a.basePayment), 248.7117, 1e-4);
    ASSERT_EQ(a.rows.size(), 45u);
    // First month: the interest is 10000 × 0.005 = 50, so the principal is 248.712 − 50 = 198.712
    // and the balance is 10000 − 198.712 = 9801.288.
    expectRow(a.rows.front(), "09/2011", 248.712, 198.712, 50, 50, 9801.288);
    // The last payment settles the 247.459 owed and its month's interest.
    expectRow(a.rows.back(), "05/2015", 248.696, 247.459, 1.237, 1192.024, 0);
    // The last balance must be stored as exactly zero, not just near it.
    EXPECT_EQ(a.rows.back().balance, 0);
    // The principal over all rows repays the whole 10000, and the payments add up to that plus the
    // last row's total interest: 10000 + 1192.024 = 11192.024.
    EXPECT_NEAR(sum(a.rows, &ScheduleRow::principalPaid), 10000, 5e-4);
    EXPECT_NEAR(sum(a.rows, &ScheduleRow::payment), 11192.024, 5e-4);
}

TEST(Amortization, StoredValuesAreRoundedToThousandths)
{
    // Each stored payment, interest and balance must equal its own value rounded to three
    // decimals, within 1e-9 for the double representation.
    for (const ScheduleRow& row : compute(defaults()).rows) {
        for (double v : {row.payment, row.interestPaid, row.balance})
            EXPECT_NEAR(v, std::nearbyint(v * 1000) / 1000, 1e-9) << row.date.view();
    }
}

TEST(Amortization, LongTermNeedsTheExtendedType)
{
    LoanInputs in = defaults();
    // At 1200 months the schedule runs one row past the term. Its last payment is 9.841 of
    // principal plus 9.841 × 0.005 ≈ 0.049 of interest, which gives 9.890.
    in.term = 1200;
    const Amortization a = compute(in);
    ASSERT_EQ(a.rows.size(), 1201u);
    // 9.841 owed before the last payment (9.776 with 64-bit working values).
    EXPECT_NEAR(a.rows.back().principalPaid, 9.841, 5e-4);
    EXPECT_NEAR(a.rows.back().payment, 9.890, 5e-4);
}

TEST(Amortization, TermInYearsEqualsTheSameTermInMonths)
{
    // Four years and 48 months must give payments that are equal bit for bit, not just near.
    LoanInputs years = defaults();
    years.term = 4;
    years.termUnit = calc::TermUnit::years;
    LoanInputs months = defaults();
    months.term = 48;
    const auto a = compute(years).rows;
    const auto b = compute(months).rows;
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].payment, b[i].payment) << i;
}

TEST(Amortization, TaxDownPaymentAndTradeInMakeTheAmountFinanced)
{
    LoanInputs in = defaults();
    // With the default amount, the 10 of tax offsets the 1000 of down payment and trade-in, so the
    // amount financed stays at 10000.
    in.tax = 10;
    in.down = 600;
    in.tradeIn = 400;
    EXPECT_EQ(compute(in).financedAmount, 10000);

    in.tax = 0;
    // A down payment and trade-in that together equal the default amount leave nothing financed,
    // and the computation is refused.
    in.down = 6000;
    in.tradeIn = 4000;
    EXPECT_EQ(failureOf(in), calc::message::amountZero);
    // A zero amount with nothing taken off gives the same refusal.
    in.amount = 0;
    in.down = in.tradeIn = 0;
    EXPECT_EQ(failureOf(in), calc::message::amountZero);
}

TEST(Amortization, YearlyExtraFallsInItsMonth)
{
    LoanInputs in = defaults();
    in.extraYearly = 500;
    in.extraMonth = 9; // September, the month of the first payment
    const auto rows = compute(in).rows;
    // The 500 is added to the level payment (248.712 + 500). The next month is back to the level
    // payment, and twelve rows later the extra repeats in 09/2012.
    EXPECT_NEAR(rows[0].payment, 748.712, 5e-4);
    EXPECT_NEAR(rows[1].payment, 248.712, 5e-4);
    EXPECT_NEAR(rows[12].payment, 748.712, 5e-4);
    EXPECT_EQ(rows[12].date.view(), "09/2012");
}

TEST(Amortization, OneTimeExtraFallsInItsMonthOnly)
{
    const auto plain = compute(defaults()).rows;
    // 08/2011 is the month before the first payment and 06/2015 the month after the default last
    // one, so a one-time amount dated in either leaves the row count unchanged.
    for (calc::Date outside : {calc::Date{2011, 8, 1}, calc::Date{2015, 6, 1}}) {
        LoanInputs in = defaults();
        in.extraOnce = 1000;
        in.extraOnceDate = outside;
        EXPECT_EQ(compute(in).rows.size(), plain.size());
    }
    LoanInputs in = defaults();
    in.extraOnce = 1000;
    in.extraOnceDate = {2012, 6, 28}; // the day plays no part
    const auto rows = compute(in).rows;
    // Row 9 is 06/2012, nine months after 09/2011, and carries 248.712 + 1000. The next row is
    // back to the level payment, and the earlier payoff shortens the schedule.
    EXPECT_NEAR(rows[9].payment, 1248.712, 5e-4);
    EXPECT_NEAR(rows[10].payment, 248.712, 5e-4);
    EXPECT_LT(rows.size(), plain.size());
}

TEST(Amortization, ExtraMonthlyPaymentShortensTheSchedule)
{
    LoanInputs in = defaults();
    // 100 extra a month makes the first payment 248.712 + 100 = 348.712, and the loan clears in 32
    // rows instead of 45.
    in.extraMonthly = 100;
    const auto rows = compute(in).rows;
    ASSERT_EQ(rows.size(), 32u);
    EXPECT_NEAR(rows.front().payment, 348.712, 5e-4);
    EXPECT_NEAR(rows.back().payment, 10.698, 5e-4); // 10.645 owed and 0.053 interest
    EXPECT_NEAR(rows.back().principalPaid, 10.645, 5e-4);
    EXPECT_EQ(rows.back().balance, 0);
}

TEST(Amortization, ZeroRateSpreadsTheAmountWithoutInterest)
{
    // A rate of 1e-30 must take the same interest-free path as zero. That means 45 payments of
    // about 10000 / 45 = 222.222, no interest at all and an exact zero balance.
    for (long double rate : {0.0L, 1e-30L}) {
        LoanInputs in = defaults();
        in.rate = rate;
        const Amortization a = compute(in);
        EXPECT_NEAR(static_cast<double>(a.basePayment), 10000.0 / 45, 1e-9);
        EXPECT_NEAR(sum(a.rows, &ScheduleRow::payment), 10000, 5e-4);
        EXPECT_EQ(sum(a.rows, &ScheduleRow::interestPaid), 0);
        EXPECT_EQ(a.rows.back().balance, 0);
    }
}

// One interest-free loan: a printable name, the amount, and the start date, which also serves as
// the one-time extra date.
struct InterestFreeCase {
    const char* name;
    long double amount;
    calc::Date start;
};

// Lets gtest print a case by its name rather than by the struct's bytes.
void PrintTo(const InterestFreeCase& c, std::ostream* out)
{
    *out << c.name;
}

class InterestFreeLoan : public testing::TestWithParam<InterestFreeCase> {};

// Without interest the level payment is rounded to the mill, so the months
// of the term may leave a few mills owed: the term's last month pays them,
// rather than a month after it paying 0.000 or a few mills.
TEST_P(InterestFreeLoan, EndsOnTheLastMonthOfItsTerm)
{
    const InterestFreeCase& c = GetParam();
    // Every term from 1 to 120 months is tried, and the scoped trace names the term in any
    // failure.
    for (std::int32_t term = 1; term <= 120; ++term) {
        SCOPED_TRACE(term);
        // Fresh inputs rather than defaults(): only the amount, rate, term and dates are set, and
        // everything else keeps the LoanInputs defaults.
        LoanInputs in;
        in.amount = c.amount;
        in.rate = 0;
        in.term = term;
        in.start = in.extraOnceDate = c.start;
        const Amortization a = compute(in);
        // There must be exactly as many rows as months in the term; leftover mills must not add a
        // row.
        ASSERT_EQ(a.rows.size(), static_cast<std::size_t>(term));
        for (const ScheduleRow& row : a.rows)
            EXPECT_GT(row.payment, 0);
        const calc::YearMonth last = calc::monthsAfter(c.start, term);
        // Eight characters hold MM/YYYY plus its terminating null.
        char date[8];
        std::snprintf(date, sizeof date, "%02d/%04d", last.month, last.year);
        EXPECT_EQ(a.rows.back().date.view(), date);
        EXPECT_EQ(a.rows.back().balance, 0);
        // The principal repaid must total the amount to the thousandth, so no mills are lost or
        // counted twice.
        EXPECT_NEAR(sum(a.rows, &ScheduleRow::principalPaid), static_cast<double>(c.amount), 5e-4);
    }
}

// Amounts with odd cents and up to eight digits before the point, with starts on various days of
// the month including the 31st.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterestFreeLoan,
    testing::Values(InterestFreeCase{"FromTheIssue", 138744.32L, {2026, 3, 19}},
                    InterestFreeCase{"OddCents", 9999.99L, {2027, 1, 31}},
                    InterestFreeCase{"SmallLoan", 250.03L, {2011, 8, 15}},
                    InterestFreeCase{"Large", 87654321.09L, {2030, 12, 1}}),
    testsupport::caseName);

TEST(Amortization, LongestTermThatStillPaysOff)
{
    LoanInputs in = defaults();
    // 2308 months is the longest term that still pays off. Its schedule clears after 2185
    // payments, fewer than the term, and one more month is refused in the failure cases below.
    in.term = 2308;
    EXPECT_EQ(compute(in).rows.size(), 2185u);
}

struct FailureCase {
    const char* name;
    // A captureless lambda converts to this plain function pointer, which applies the case's
    // change to the inputs.
    void (*change)(LoanInputs&);
    std::string_view message;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class AmortizationFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(AmortizationFailure, ProducesNoRows)
{
    LoanInputs in = defaults();
    // Applies the case's change to the default inputs before computing.
    GetParam().change(in);
    EXPECT_EQ(failureOf(in), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AmortizationFailure,
    testing::Values(FailureCase{"ZeroTerm", [](LoanInputs& in) { in.term = 0; },
                                "Invalid floating point operation"},
                    FailureCase{"ZeroTermZeroRate",
                                [](LoanInputs& in) {
                                    in.term = 0;
                                    in.rate = 0;
                                },
                                "Invalid floating point operation"},
                    FailureCase{"PaymentRoundsToTheInterest",
                                [](LoanInputs& in) { in.term = 2309; },
                                calc::message::neverPaysOff},
                    FailureCase{"NegativeTerm", [](LoanInputs& in) { in.term = -45; },
                                calc::message::neverPaysOff},
                    FailureCase{"NegativeExtra", [](LoanInputs& in) { in.extraMonthly = -300; },
                                calc::message::neverPaysOff},
                    // Twelve times this many years does not fit 32 bits; it must not wrap
                    // to 8 months. 1.005 to the power of so many months overflows.
                    FailureCase{"TermOfManyYears",
                                [](LoanInputs& in) {
                                    // 357913942 × 12 = 4294967304, which is 2^32 + 8.
                                    in.term = 357913942;
                                    in.termUnit = calc::TermUnit::years;
                                },
                                "Floating point overflow"},
                    FailureCase{"TermOfManyYearsWithoutInterest",
                                [](LoanInputs& in) {
                                    in.term = 357913942;
                                    in.termUnit = calc::TermUnit::years;
                                    // Without interest there is no power to overflow, so the same
                                    // term is refused as never paying off.
                                    in.rate = 0;
                                },
                                calc::message::neverPaysOff},
                    FailureCase{"StartInDecember9999",
                                [](LoanInputs& in) {
                                    // The first payment would fall in 01/10000.
                                    in.start = {9999, 12, 1};
                                },
                                calc::message::pastYear9999},
                    FailureCase{"RunsPastDecember9999",
                                [](LoanInputs& in) {
                                    // 45 payments starting in 02/9997 would end in 10/10000.
                                    in.start = {9997, 1, 1};
                                },
                                calc::message::pastYear9999},
                    FailureCase{"TooLargeToRound", [](LoanInputs& in) { in.amount = 1e300L; },
                                "Invalid floating point operation"},
                    FailureCase{"TooLargeForADouble", [](LoanInputs& in) { in.amount = 1e4931L; },
                                "Floating point overflow"},
                    FailureCase{"AmountOverflows",
                                [](LoanInputs& in) {
                                    // Each value alone fits a long double, but together they are
                                    // expected to overflow.
                                    in.amount = 1e4931L;
                                    in.tax = 1e4931L;
                                },
                                "Floating point overflow"},
                    // (1 + rate) to the power of the months beyond the long double range.
                    FailureCase{"PowerOverflows",
                                [](LoanInputs& in) {
                                    // 1.2e13 / 1200 is 1e11 a month, and (1 + 1e11) to the 1000th
                                    // power is about 1e11000.
                                    in.rate = 1.2e13L;
                                    in.term = 1000;
                                },
                                "Floating point overflow"},
                    FailureCase{"HugeRate", [](LoanInputs& in) { in.rate = 1e300L; },
                                "Floating point overflow"},
                    FailureCase{"PowerOverflowsForANegativeTerm",
                                [](LoanInputs& in) {
                                    in.rate = 1.2e13L;
                                    // The overflow is reported even though a negative term alone
                                    // would be refused as never paying off.
                                    in.term = -1000;
                                },
                                "Floating point overflow"},
                    // After a one-time payment that adds to the debt, the interest
                    // outgrows the payment for good.
                    FailureCase{"NegativeOneTimePaymentThatNeverEnds",
                                [](LoanInputs& in) {
                                    // −100000 in 06/2012 raises the balance until its interest
                                    // exceeds the 248.712 payment.
                                    in.extraOnce = -100000;
                                    in.extraOnceDate = {2012, 6, 1};
                                },
                                calc::message::neverPaysOff},
                    // The walk waits for the one-time payment, which is too small to help.
                    FailureCase{"OneTimePaymentTooSmallToHelp",
                                [](LoanInputs& in) {
                                    // −220 leaves 28.712 a month against about 50 of interest, and
                                    // 1000 in 09/2014 does not bring the loan back within reach.
                                    in.extraMonthly = -220;
                                    in.extraOnce = 1000;
                                    in.extraOnceDate = {2014, 9, 1};
                                },
                                calc::message::neverPaysOff},
                    FailureCase{"RateMinusTwoHundredPercentAMonth",
                                [](LoanInputs& in) {
                                    // −2400 / 1200 is −2 a month, so 1 + rate is −1, its 44th
                                    // power is 1, and that power minus one is zero.
                                    in.rate = -2400;
                                    in.term = 44;
                                },
                                "Floating point division by zero"}),
    testsupport::caseName);

TEST(Amortization, OneTimePaymentAheadIsAwaited)
{
    // Payments below the interest, but a one-time payment three years on
    // clears the loan: the walk must wait for it.
    LoanInputs in = defaults();
    // 248.712 − 220 = 28.712 a month is below the 50 of interest, so the balance rises until the
    // 20000 in 09/2014 clears it in that same row.
    in.extraMonthly = -220;
    in.extraOnce = 20000;
    in.extraOnceDate = {2014, 9, 1};
    const auto rows = compute(in).rows;
    EXPECT_EQ(rows.back().date.view(), "09/2014");
}

// Loans whose amount owed does not fall every month, yet pays off.
struct PaysOffCase {
    // Name, change to defaults(), and the expected row count, last date and final total interest
    // of a schedule that must still be produced.
    const char* name;
    void (*change)(LoanInputs&);
    std::size_t rows;
    std::string_view lastDate;
    double totalInterest;
};

void PrintTo(const PaysOffCase& c, std::ostream* out)
{
    *out << c.name;
}

class AmortizationPaysOff : public testing::TestWithParam<PaysOffCase> {};

TEST_P(AmortizationPaysOff, IsNotRefused)
{
    const PaysOffCase& c = GetParam();
    LoanInputs in = defaults();
    c.change(in);
    const auto rows = compute(in).rows;
    ASSERT_EQ(rows.size(), c.rows);
    EXPECT_EQ(rows.back().date.view(), c.lastDate);
    // Total interest is checked to 5e-7, far tighter than the thousandth used elsewhere.
    EXPECT_NEAR(rows.back().totalInterest, c.totalInterest, 5e-7);
    EXPECT_EQ(rows.back().balance, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AmortizationPaysOff,
                         testing::Values(
                             // The one-time payment raises the debt by about 1,800 in February
                             // 2021; it falls every month after, and more than twelve months pass
                             // before it is back below its level of January 2021.
                             PaysOffCase{"NegativeOneTimePayment",
                                         [](LoanInputs& in) {
                                             // 60 months from 01/2020, with the −2000 landing in
                                             // 02/2021; the schedule runs to 03/2026, 74 rows in
                                             // all.
                                             in.term = 60;
                                             in.start = {2020, 1, 15};
                                             in.extraOnce = -2000;
                                             in.extraOnceDate = {2021, 2, 1};
                                         },
                                         74, "03/2026", 2221.122},
                             // Eleven months of payments below the interest, then a yearly payment.
                             PaysOffCase{"YearlyPaymentAfterElevenMonthsOfGrowth",
                                         [](LoanInputs& in) {
                                             // 248.712 − 230 = 18.712 a month against 50 of
                                             // interest; the 4000 each August pulls the balance
                                             // down, and the schedule ends in 08/2014 after 36
                                             // rows.
                                             in.extraMonthly = -230;
                                             in.extraYearly = 4000;
                                             in.extraMonth = 8;
                                         },
                                         36, "08/2014", 1149.03}),
                         testsupport::caseName);

TEST(Amortization, ScheduleMayEndInDecember9999)
{
    LoanInputs in = defaults();
    // 12 paid over 12 months at no interest from 12/9998: the first payment is 01/9999 and the
    // twelfth is 12/9999, the last month accepted.
    in.amount = 12;
    in.rate = 0;
    in.term = 12;
    in.start = {9998, 12, 31};
    const auto rows = compute(in).rows;
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.back().date.view(), "12/9999");
}

} // namespace
