// Every money figure a buyer reads is whole cents, and the figures defined
// from others are exactly their sums and differences as shown: checked on
// random deals against the rows, added apart from calc.

#include "MoneyChecks.h"
#include "calc/Amortization.h"
#include "calc/ComputeAction.h"
#include "calc/Deal.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using calc::LoanInputs;
using calc::ScheduleRow;
using moneychecks::centsIn;
using moneychecks::centsOfDecimal;
using moneychecks::centsOfRows;

// A plausible deal: rebates, negative equity, fees, a loan fee, every tax
// base, paid upfront or financed, extra payments, rates 0 to 25 %, 12 to 96
// months.
LoanInputs randomDeal(std::mt19937_64& random)
{
    const auto uniform = [&](long double low, long double high) {
        return std::uniform_real_distribution<long double>(low, high)(random);
    };
    const auto cents = [](long double value) { return std::round(value * 100) / 100; };
    const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    LoanInputs in;
    in.start = {2027, std::uniform_int_distribution<int>(1, 12)(random), 15};
    in.extraOnceDate = {2028, std::uniform_int_distribution<int>(1, 12)(random), 1};
    in.amount = cents(uniform(3000, 90000));
    in.rate = chance(0.1) ? 0 : std::round(uniform(0, 25000)) / 1000;
    in.term = std::uniform_int_distribution<int>(12, 96)(random);
    in.tax = chance(0.7) ? std::round(uniform(0, 10000)) / 1000 : 0;
    in.down = chance(0.5) ? cents(uniform(0, in.amount / 5)) : 0;
    in.tradeIn = chance(0.4) ? cents(uniform(0, in.amount / 3)) : 0;
    in.tradeInOwed = chance(0.3) ? cents(uniform(0, in.amount / 3)) : 0;
    in.rebate = chance(0.3) ? cents(uniform(0, 3000)) : 0;
    in.feesTaxable = chance(0.5) ? cents(uniform(0, 900)) : 0;
    in.fees = chance(0.5) ? cents(uniform(0, 600)) : 0;
    in.loanFee = chance(0.4) ? cents(uniform(0, 1500)) : 0;
    in.taxBase = static_cast<calc::TaxBase>(std::uniform_int_distribution<int>(0, 2)(random));
    in.payTaxAndFeesUpfront = chance(0.3);
    in.extraMonthly = chance(0.3) ? cents(uniform(0, 200)) : 0;
    in.extraYearly = chance(0.2) ? cents(uniform(0, 2000)) : 0;
    in.extraMonth = std::uniform_int_distribution<int>(1, 12)(random);
    in.extraOnce = chance(0.2) ? cents(uniform(0, 5000)) : 0;
    return in;
}

// What the payments are worth at a monthly rate, summed one by one.
long double worth(const std::vector<ScheduleRow>& rows, long double monthlyRate)
{
    const long double discount = 1 / (1 + monthlyRate);
    long double factor = 1;
    long double sum = 0;
    for (const ScheduleRow& row : rows) {
        factor *= discount;
        sum += row.payment * factor;
    }
    return sum;
}

// The APR shown is the disclosed amount's, rounded to a thousandth: half a
// thousandth below it the payments are worth more, half above it less.
void expectAprOf(long double apr, const std::vector<ScheduleRow>& rows, long double amount)
{
    EXPECT_GE(worth(rows, (apr - 0.0005L) / 1200), amount) << static_cast<double>(apr);
    EXPECT_LE(worth(rows, (apr + 0.0005L) / 1200), amount) << static_cast<double>(apr);
}

void expectIdentities(const LoanInputs& in)
{
    const auto outcome = calc::computeAmortization(in, {});
    const auto* walk = std::get_if<calc::Amortization>(&outcome);
    if (!walk)
        return; // an amount financed of 0 or less
    const auto [totals, deal] = calc::computeLoanFigures(in, *walk, {});
    const auto& rows = walk->rows;

    EXPECT_EQ(totals.totalPaid, centsOfRows(rows, &ScheduleRow::payment));
    EXPECT_EQ(totals.totalPrincipal, centsOfRows(rows, &ScheduleRow::principalPaid));
    EXPECT_EQ(totals.end.totalInterest, centsOfRows(rows, &ScheduleRow::interestPaid));
    EXPECT_EQ(totals.amountFinanced, totals.totalPrincipal);
    EXPECT_EQ(deal.amountFinanced, totals.amountFinanced);

    std::int64_t paid = 0, principal = 0, interest = 0;
    for (const calc::YearTotals& year : totals.years) {
        paid += centsIn(year.payments);
        principal += centsIn(year.principal);
        interest += centsIn(year.interest);
    }
    EXPECT_EQ(paid, centsIn(totals.totalPaid));
    EXPECT_EQ(principal, centsIn(totals.totalPrincipal));
    EXPECT_EQ(interest, centsIn(totals.end.totalInterest));

    const std::int64_t taxAndFees =
        centsIn(deal.salesTax) + centsOfDecimal(in.feesTaxable) + centsOfDecimal(in.fees);
    EXPECT_EQ(centsIn(deal.outTheDoor),
              centsOfDecimal(in.amount) - centsOfDecimal(in.rebate) + taxAndFees);
    EXPECT_EQ(centsIn(deal.cashAtSigning),
              centsOfDecimal(in.down) +
                  (in.payTaxAndFeesUpfront ? taxAndFees + centsOfDecimal(in.loanFee) : 0));
    EXPECT_EQ(centsIn(deal.totalCost), centsIn(deal.cashAtSigning) + centsOfDecimal(in.tradeIn) -
                                           centsOfDecimal(in.tradeInOwed) +
                                           centsIn(totals.totalPaid));
    EXPECT_EQ(totals.totalCost, deal.totalCost);
    // The worksheet's itemization: what is lent less the loan fee.
    EXPECT_EQ(centsIn(deal.contractAmountFinanced),
              centsIn(deal.amountFinanced) - centsOfDecimal(in.loanFee));

    ASSERT_TRUE(totals.withoutExtras && deal.disclosure);
    EXPECT_EQ(centsIn(totals.interestSaved),
              centsIn(totals.withoutExtras->totalInterest) - centsIn(totals.end.totalInterest));
    const auto plain = calc::computeAmortization(calc::withoutExtraPayments(in), {});
    const auto& plainRows = std::get<calc::Amortization>(plain).rows;
    const calc::Disclosure& box = *deal.disclosure;
    EXPECT_EQ(box.totalOfPayments, centsOfRows(plainRows, &ScheduleRow::payment));
    EXPECT_EQ(centsIn(box.amountFinanced),
              centsIn(totals.amountFinanced) - centsOfDecimal(in.loanFee));
    EXPECT_EQ(box.amountFinanced, deal.contractAmountFinanced);
    EXPECT_EQ(centsIn(box.amountFinanced) + centsIn(box.financeCharge),
              centsIn(box.totalOfPayments));
    if (centsIn(box.amountFinanced) > 0) {
        ASSERT_TRUE(box.apr);
        expectAprOf(*box.apr, plainRows, calc::unitsOf(*box.amountFinanced));
    }
}

TEST(MoneyIdentities, HoldToTheCentOnRandomDeals)
{
    std::mt19937_64 random(20270115);
    for (int deal = 0; deal < 400; ++deal) {
        const LoanInputs in = randomDeal(random);
        SCOPED_TRACE(deal);
        expectIdentities(in);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
