/*
 * Checks that the totals computed from an amortization schedule agree with its rows: the sums of
 * payments, principal and interest, the payoff month, the breakdown by year and the savings
 * against the same loan without its extras. Each parameterised case starts from a fixed start date
 * and one-time-extra date, applies its change to LoanInputs, and in SetUp computes the schedule
 * and then its totals; the tests rebuild the figures from the rows with the moneychecks helpers
 * and compare. Two plain tests cover a loan that never ends without its extras and the exact
 * figures of one small loan.
 */
#include "calc/LoanTotals.h"

#include "CaseName.h"
#include "MoneyChecks.h"
#include "calc/Amortization.h"
#include "calc/ComputeAction.h"
#include "calc/Rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using calc::LoanInputs;
using calc::ScheduleRow;
using moneychecks::centsIn;
using moneychecks::centsOfRows;

// A name, a function that edits the inputs, and the format settings used both for the schedule and
// for its totals; a lambda without captures converts to the function pointer.
struct TotalsCase {
    const char* name;
    void (*change)(LoanInputs&);
    calc::FormatSettings settings = {};
};

void PrintTo(const TotalsCase& c, std::ostream* out)
{
    *out << c.name;
}

LoanInputs loan(const TotalsCase& c)
{
    LoanInputs in;
    // Fixed dates make the payoff months repeatable; a case may overwrite them, as
    // OneTimeExtraOutsideTheSchedule does.
    in.start = {2011, 8, 15};
    in.extraOnceDate = {2012, 3, 1};
    c.change(in);
    return in;
}

calc::Amortization compute(const LoanInputs& in, const calc::FormatSettings& settings)
{
    // computeAmortization returns either the schedule or a ComputeFailure; a failure is recorded
    // with its message.
    auto outcome = calc::computeAmortization(in, settings);
    if (const auto* failure = std::get_if<calc::ComputeFailure>(&outcome))
        ADD_FAILURE() << failure->message;
    return std::get<calc::Amortization>(std::move(outcome));
}

// Month and year of a DATE text: two digits, a separator, four digits.
calc::YearMonth monthOf(std::string_view date)
{
    // For "04/2014", the first two characters give month 4 and the last four give year 2014, so
    // any one-character separator works; the pair is built year first.
    return {std::stoi(std::string(date.substr(date.size() - 4))),
            std::stoi(std::string(date.substr(0, 2)))};
}

std::int64_t centsOf(long double typed)
{
    // Rounds to the nearest cent, so 4200.75 gives 420075 even if the product lands just below the
    // whole number.
    return std::llround(typed * 100);
}

// Inputs, schedule and totals are computed once per case in SetUp, and the tests only read them.
class LoanTotalsTest : public testing::TestWithParam<TotalsCase> {
protected:
    void SetUp() override
    {
        in = loan(GetParam());
        amortization = compute(in, GetParam().settings);
        // computeLoanFigures returns more than totals; these tests use only the totals part.
        totals = calc::computeLoanFigures(in, amortization, GetParam().settings).totals;
    }

    const std::vector<ScheduleRow>& rows() const { return amortization.rows; }

    LoanInputs in;
    calc::Amortization amortization;
    calc::LoanTotals totals;
};

TEST_P(LoanTotalsTest, AddUpTheRows)
{
    // The number of payments is the row count, the payoff is the last row's date as text and as a
    // month, and each total is its column summed in cents.
    EXPECT_EQ(totals.end.payments, static_cast<std::int64_t>(rows().size()));
    EXPECT_EQ(totals.end.payoffText, rows().back().date.view());
    EXPECT_EQ(totals.end.payoff, monthOf(rows().back().date.view()));
    EXPECT_EQ(totals.totalPaid, centsOfRows(rows(), &ScheduleRow::payment));
    EXPECT_EQ(totals.totalPrincipal, centsOfRows(rows(), &ScheduleRow::principalPaid));
    EXPECT_EQ(totals.end.totalInterest, centsOfRows(rows(), &ScheduleRow::interestPaid));
    // Total cost adds the down payment and trade-in to everything paid, all in cents.
    EXPECT_EQ(centsIn(totals.totalCost),
              centsOf(in.down) + centsOf(in.tradeIn) + centsIn(totals.totalPaid));
    // Every payment is principal or interest, each sum rounded once.
    EXPECT_NEAR(centsIn(totals.totalPaid),
                centsIn(totals.totalPrincipal) + centsIn(totals.end.totalInterest), 1);
}

TEST_P(LoanTotalsTest, SplitTheAmountFinanced)
{
    EXPECT_EQ(totals.amountFinanced, totals.totalPrincipal);
    // amount in whole units times tax in percent is the tax in cents: 10000 at 10 gives 100000
    // cents, that is 1000.00; half a cent allows for rounding.
    EXPECT_NEAR(static_cast<double>(centsIn(totals.salesTax)),
                static_cast<double>(in.amount) * static_cast<double>(in.tax), 0.5);
    // Amount financed is the price plus tax, less the down payment and trade-in, within a cent
    // because each part is rounded on its own.
    EXPECT_NEAR(
        centsIn(totals.amountFinanced),
        centsOf(in.amount) + centsIn(totals.salesTax) - centsOf(in.down) - centsOf(in.tradeIn), 1);
}

TEST_P(LoanTotalsTest, SavingsAreMeasuredAgainstTheLoanWithoutExtras)
{
    LoanInputs plain = in;
    // The plain loan keeps everything else, the one-time date included, so only the three extra
    // amounts differ.
    plain.extraMonthly = plain.extraYearly = plain.extraOnce = 0;
    const auto plainRows = compute(plain, GetParam().settings).rows;
    ASSERT_TRUE(totals.withoutExtras);
    const calc::LoanEnd& without = *totals.withoutExtras;
    EXPECT_EQ(without.payments, static_cast<std::int64_t>(plainRows.size()));
    EXPECT_EQ(without.payoffText, plainRows.back().date.view());
    EXPECT_EQ(without.payoff, monthOf(plainRows.back().date.view()));
    EXPECT_EQ(without.totalInterest, centsOfRows(plainRows, &ScheduleRow::interestPaid));
    // Savings are differences against the plain loan: if it has 45 rows and this schedule 32,
    // monthsSaved is 13.
    EXPECT_EQ(totals.monthsSaved, static_cast<std::int64_t>(plainRows.size()) -
                                      static_cast<std::int64_t>(rows().size()));
    EXPECT_EQ(centsIn(totals.interestSaved),
              centsIn(without.totalInterest) - centsIn(totals.end.totalInterest));
    if (!calc::hasExtraPayments(in)) {
        EXPECT_EQ(totals.monthsSaved, 0);
        EXPECT_EQ(totals.interestSaved, calc::Cents{0});
    }
}

// Outputs without savings take the totals of the rows alone: the same
// figures, the loan not walked without its extras.
TEST_P(LoanTotalsTest, RowTotalsAreTheSameFiguresWithoutTheSavings)
{
    const calc::LoanTotals fromRows = calc::computeRowTotals(in, amortization);
    EXPECT_EQ(fromRows.amountFinanced, totals.amountFinanced);
    EXPECT_EQ(fromRows.salesTax, totals.salesTax);
    EXPECT_EQ(fromRows.end.payments, totals.end.payments);
    EXPECT_EQ(fromRows.end.payoffText, totals.end.payoffText);
    EXPECT_EQ(fromRows.end.totalInterest, totals.end.totalInterest);
    EXPECT_EQ(fromRows.totalPaid, totals.totalPaid);
    EXPECT_EQ(fromRows.totalPrincipal, totals.totalPrincipal);
    EXPECT_EQ(fromRows.totalCost, totals.totalCost);
    ASSERT_EQ(fromRows.years.size(), totals.years.size());
    for (std::size_t y = 0; y < totals.years.size(); ++y) {
        EXPECT_EQ(fromRows.years[y].payments, totals.years[y].payments);
        EXPECT_EQ(fromRows.years[y].balance, totals.years[y].balance);
    }
    // Without a walk of the plain loan there is nothing to compare with, so withoutExtras stays
    // empty and both savings stay zero.
    EXPECT_FALSE(fromRows.withoutExtras);
    EXPECT_EQ(fromRows.interestSaved, calc::Cents{0});
    EXPECT_EQ(fromRows.monthsSaved, 0);
}

// Each year is the cents of the sums at its end less those at the end of
// the year before: the years add up to the totals to the cent.
TEST_P(LoanTotalsTest, YearsAddUpToTheTotals)
{
    // Walks the years in order, keeping running sums in cents and row, the index just past the
    // last row counted so far; each year owns its next year.months rows.
    ASSERT_FALSE(totals.years.empty());
    std::int64_t payments = 0, principal = 0, interest = 0;
    int months = 0;
    std::size_t row = 0;
    for (std::size_t y = 0; y < totals.years.size(); ++y) {
        const calc::YearTotals& year = totals.years[y];
        // Years must be consecutive calendar years with no gap.
        if (y > 0) {
            EXPECT_EQ(year.year, totals.years[y - 1].year + 1);
        }
        EXPECT_GE(year.months, 1);
        EXPECT_LE(year.months, 12);
        payments += centsIn(year.payments);
        principal += centsIn(year.principal);
        interest += centsIn(year.interest);
        months += year.months;
        row += static_cast<std::size_t>(year.months);
        ASSERT_LE(row, rows().size());
        // The year's last row must fall in that year, and its balance, read as thousandths and
        // rounded to cents, is the balance the year closes with.
        const ScheduleRow& last = rows()[row - 1];
        EXPECT_EQ(monthOf(last.date.view()).year, year.year);
        EXPECT_EQ(year.balance,
                  moneychecks::centsOfThousandths(moneychecks::thousandthsOfText(last.balance)));
        // The running payments must equal the rows so far summed in one go, so adding the years
        // carries no drift from rounding each year separately.
        const std::span<const ScheduleRow> sofar(rows().data(), row);
        EXPECT_EQ(payments, centsOfRows(sofar, &ScheduleRow::payment).count);
        // The next row must start the following year, so no year ends before its last row.
        if (row < rows().size()) {
            EXPECT_EQ(monthOf(rows()[row].date.view()).year, year.year + 1);
        }
    }
    // The years cover all rows, their sums equal the totals exactly, and the last year closes at
    // zero.
    EXPECT_EQ(months, static_cast<int>(rows().size()));
    EXPECT_EQ(payments, centsIn(totals.totalPaid));
    EXPECT_EQ(principal, centsIn(totals.totalPrincipal));
    EXPECT_EQ(interest, centsIn(totals.end.totalInterest));
    EXPECT_EQ(totals.years.back().balance, calc::Cents{0});
}

// The amount owed before the last payment is the BALANCE before it, as
// stored; the payment adds that month's interest and is rounded again.
TEST_P(LoanTotalsTest, LastPaymentIsTheBalanceBeforeItAndItsInterest)
{
    const ScheduleRow& last = rows().back();
    // Before the last row, the amount owed is the previous row's balance; a one-row schedule, as
    // in OneMonth, owes the financed amount rounded to thousandths.
    const double owed = rows().size() > 1 ? rows()[rows().size() - 2].balance
                                          : calc::roundToThousandths(amortization.financedAmount);
    EXPECT_EQ(last.payment, calc::roundToThousandths(static_cast<long double>(owed) +
                                                     static_cast<long double>(last.interestPaid)));
    // The principal is computed in long double and narrowed once, so the comparison can be exact.
    EXPECT_EQ(last.principalPaid, static_cast<double>(static_cast<long double>(last.payment) -
                                                      static_cast<long double>(last.interestPaid)));
    EXPECT_EQ(last.balance, 0);
}

// Cases cover each kind of extra, a one-time extra dated outside the schedule and one named as
// paying the loan off, a negative one-time payment, zero interest, terms from 1 to 2308 months and
// terms in years, a large amount, a December start and a decimal-comma setting.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoanTotalsTest,
    testing::Values(TotalsCase{"Defaults", [](LoanInputs&) {}},
                    TotalsCase{"MonthlyExtra", [](LoanInputs& in) { in.extraMonthly = 100; }},
                    TotalsCase{"YearlyExtra",
                               [](LoanInputs& in) {
                                   in.extraYearly = 750;
                                   in.extraMonth = 12;
                               }},
                    TotalsCase{"OneTimeExtra", [](LoanInputs& in) { in.extraOnce = 3000; }},
                    TotalsCase{"OneTimeExtraOutsideTheSchedule",
                               [](LoanInputs& in) {
                                   in.extraOnce = 3000;
                                   in.extraOnceDate = {2030, 1, 1};
                               }},
                    TotalsCase{"NegativeOneTimePayment",
                               [](LoanInputs& in) {
                                   in.term = 60;
                                   in.extraOnce = -2000;
                               }},
                    TotalsCase{"EveryExtraTaxDownTradeIn",
                               [](LoanInputs& in) {
                                   in.amount = 28750.49L;
                                   in.rate = 6.9L;
                                   in.term = 6;
                                   in.termUnit = calc::TermUnit::years;
                                   in.extraMonthly = 25;
                                   in.extraYearly = 500;
                                   in.extraMonth = 1;
                                   in.extraOnce = 1200;
                                   in.down = 3000;
                                   in.tradeIn = 4200.75L;
                                   in.tax = 7.25L;
                               }},
                    TotalsCase{"InterestFree",
                               [](LoanInputs& in) {
                                   in.rate = 0;
                                   in.extraMonthly = 40;
                               }},
                    TotalsCase{"TwelveHundredMonths",
                               [](LoanInputs& in) {
                                   in.term = 1200;
                                   in.extraYearly = 20;
                               }},
                    TotalsCase{"ThirtyYears",
                               [](LoanInputs& in) {
                                   in.amount = 254999.99L;
                                   in.rate = 7.125L;
                                   in.term = 30;
                                   in.termUnit = calc::TermUnit::years;
                                   in.extraYearly = 1000;
                               }},
                    TotalsCase{"LongestThatPaysOff", [](LoanInputs& in) { in.term = 2308; }},
                    TotalsCase{"LargeAmount",
                               [](LoanInputs& in) {
                                   in.amount = 123456789012.345L;
                                   in.rate = 11.5L;
                               }},
                    TotalsCase{"OneMonth", [](LoanInputs& in) { in.term = 1; }},
                    TotalsCase{"PaidOffByTheOneTimeExtra",
                               [](LoanInputs& in) {
                                   in.extraOnce = 20000;
                                   in.extraOnceDate = {2011, 9, 1};
                               }},
                    TotalsCase{"StartInDecember",
                               [](LoanInputs& in) {
                                   in.start = {2019, 12, 31};
                                   in.term = 13;
                               }},
                    TotalsCase{"CommaLocale", [](LoanInputs& in) { in.extraMonthly = 10; },
                               calc::FormatSettings{",", ".", "."}}),
    testsupport::caseName);

TEST(LoanTotals, NoSavingsWhenTheLoanWithoutExtrasNeverEnds)
{
    // A negative term gives a negative level payment: only the extra
    // payment pays this loan off.
    LoanInputs in;
    in.start = in.extraOnceDate = {2011, 8, 15};
    in.term = -45;
    in.extraMonthly = 600;
    const calc::Amortization amortization = compute(in, {});
    const calc::LoanTotals totals = calc::computeLoanFigures(in, amortization, {}).totals;
    // The plain loan has no end to compare with, so withoutExtras is empty and no savings are
    // reported, even though the schedule itself ends.
    EXPECT_FALSE(totals.withoutExtras);
    EXPECT_EQ(totals.interestSaved, calc::Cents{0});
    EXPECT_EQ(totals.monthsSaved, 0);
    EXPECT_EQ(totals.end.payments, static_cast<std::int64_t>(amortization.rows.size()));
}

TEST(LoanTotals, DefaultFigures)
{
    LoanInputs in;
    in.start = in.extraOnceDate = {2011, 8, 15};
    in.tax = 10;
    in.extraMonthly = 100;
    const calc::LoanTotals totals = calc::computeLoanFigures(in, compute(in, {}), {}).totals;
    // By the sales-tax rule above, 100000 cents at 10 percent means an amount of 10000, and adding
    // the tax gives 1100000 cents financed.
    EXPECT_EQ(totals.amountFinanced, calc::Cents{1100000});
    EXPECT_EQ(totals.salesTax, calc::Cents{100000});
    EXPECT_EQ(totals.end.payments, 32); // 11,000 at 373.58 a month
    EXPECT_EQ(totals.end.payoff, (calc::YearMonth{2014, 4}));
    // The 32 payments split as 4 in 2011, 12 each in 2012 and 2013, and 4 in 2014 ending in April,
    // so the first payment falls in September 2011, the month after the start.
    EXPECT_EQ(totals.years.front().year, 2011);
    EXPECT_EQ(totals.years.front().months, 4);
}

} // namespace
