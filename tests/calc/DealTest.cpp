#include "calc/Deal.h"

#include "CaseName.h"
#include "MoneyChecks.h"
#include "calc/Amortization.h"
#include "calc/ComputeAction.h"
#include "calc/FloatError.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {

using calc::Deal;
using calc::LoanInputs;
using calc::TaxBase;
using moneychecks::centsIn;
using moneychecks::centsOfDecimal;

LoanInputs loan(std::int32_t term, long double rate, long double price)
{
    LoanInputs in;
    in.term = term;
    in.rate = rate;
    in.amount = price;
    in.start = in.extraOnceDate = {2027, 1, 15};
    return in;
}

calc::Amortization compute(const LoanInputs& in)
{
    auto outcome = calc::computeAmortization(in, {});
    if (const auto* failure = std::get_if<calc::ComputeFailure>(&outcome))
        ADD_FAILURE() << failure->message;
    return std::get<calc::Amortization>(std::move(outcome));
}

long long thousandths(long double value)
{
    return std::llround(value * 1000);
}

// What the last payment decides: the amount owed and its month's interest.
struct LastPayment {
    double payment;
    long double totalOfPayments;
    long long aprThousandths;
};

// A deal worked out by hand, in exact decimals, apart from this code: the
// figures, the schedule's level and last payment, and the APR by bisection
// on the payments.
struct DealCase {
    const char* name;
    LoanInputs in;
    long double taxableAmount, salesTax, amountFinanced, outTheDoor, cashAtSigning, totalCost;
    long double disclosedAmountFinanced, financeCharge;
    double levelPayment;
    std::size_t payments;
    LastPayment last;
};

void PrintTo(const DealCase& c, std::ostream* out)
{
    *out << c.name;
}

class HandWorkedDeal : public testing::TestWithParam<DealCase> {};

TEST_P(HandWorkedDeal, HasEveryFigure)
{
    const DealCase& c = GetParam();
    const calc::Amortization amortization = compute(c.in);
    ASSERT_EQ(amortization.rows.size(), c.payments);
    EXPECT_NEAR(amortization.rows.front().payment, c.levelPayment, 1e-9);

    const Deal deal = calc::computeLoanFigures(c.in, amortization, {}).deal;
    // The hand-worked figures are exact decimals, shown in cents rounded
    // half up.
    EXPECT_EQ(centsIn(deal.taxableAmount), centsOfDecimal(c.taxableAmount));
    EXPECT_EQ(centsIn(deal.salesTax), centsOfDecimal(c.salesTax));
    EXPECT_EQ(centsIn(deal.amountFinanced), centsOfDecimal(c.amountFinanced));
    EXPECT_EQ(centsIn(deal.outTheDoor), centsOfDecimal(c.outTheDoor));
    EXPECT_EQ(centsIn(deal.cashAtSigning), centsOfDecimal(c.cashAtSigning));
    EXPECT_EQ(centsIn(deal.totalCost), centsOfDecimal(c.totalCost));
    EXPECT_EQ(centsIn(deal.price), centsOfDecimal(c.in.amount));
    EXPECT_EQ(deal.taxBase, c.in.taxBase);
    EXPECT_EQ(deal.upfront, c.in.payTaxAndFeesUpfront);

    // The worksheet ends on the box's amount financed.
    EXPECT_EQ(centsIn(deal.contractAmountFinanced), centsOfDecimal(c.disclosedAmountFinanced));
    ASSERT_TRUE(deal.disclosure);
    const calc::Disclosure& box = *deal.disclosure;
    EXPECT_EQ(centsIn(box.amountFinanced), centsOfDecimal(c.disclosedAmountFinanced));
    EXPECT_EQ(centsIn(box.financeCharge), centsOfDecimal(c.financeCharge));
    EXPECT_NEAR(amortization.rows.back().payment, c.last.payment, 1e-9);
    EXPECT_EQ(centsIn(box.totalOfPayments), centsOfDecimal(c.last.totalOfPayments));
    ASSERT_TRUE(box.apr);
    EXPECT_EQ(thousandths(*box.apr), c.last.aprThousandths);
}

LoanInputs negativeEquity()
{
    LoanInputs in = loan(60, 5.9L, 25000);
    in.down = 2000;
    in.tradeIn = 8000;
    in.tradeInOwed = 11500;
    in.tax = 7;
    return in;
}

LoanInputs upfrontTaxAndFees()
{
    LoanInputs in = loan(48, 4.5L, 30000);
    in.down = 3000;
    in.tax = 8.25L;
    in.feesTaxable = 499;
    in.fees = 350;
    in.payTaxAndFeesUpfront = true;
    return in;
}

LoanInputs taxAfterTradeIn(TaxBase base)
{
    LoanInputs in = loan(72, 6.9L, 32000);
    in.tradeIn = 12000;
    in.rebate = 1500;
    in.tax = 6.5L;
    in.feesTaxable = 200;
    in.taxBase = base;
    return in;
}

LoanInputs tradeInAbovePrice()
{
    LoanInputs in = loan(36, 7.5L, 9000);
    in.tradeIn = 12000;
    in.tradeInOwed = 10500;
    in.tax = 7;
    in.feesTaxable = 300;
    in.fees = 120;
    in.taxBase = TaxBase::tradeIn;
    return in;
}

LoanInputs loanFee(bool upfront)
{
    LoanInputs in = loan(60, 6, 20000);
    in.tax = 7;
    in.feesTaxable = 399;
    in.fees = 150;
    in.loanFee = 595;
    in.payTaxAndFeesUpfront = upfront;
    return in;
}

LoanInputs rebate()
{
    LoanInputs in = loan(60, 3.9L, 27500);
    in.down = 1000;
    in.rebate = 2500;
    in.tax = 6;
    return in;
}

LoanInputs interestFree(long double fee)
{
    LoanInputs in = loan(36, 0, 18000);
    if (fee != 0) {
        in.rebate = 1000;
        in.loanFee = fee;
    }
    return in;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandWorkedDeal,
    testing::Values(
        // 3,500 of negative equity rolled into the loan.
        DealCase{"NegativeEquity", negativeEquity(), 25000, 1750, 28250, 26750, 2000, 31190.342L,
                 28250, 4440.342L, 544.839, 60, LastPayment{544.841, 32690.342L, 5900}},
        DealCase{"UpfrontTaxAndFees", upfrontTaxAndFees(), 30499, 2516.1675L, 27000, 33365.1675L,
                 6365.1675L, 35918.4895L, 27000, 2553.322L, 615.694, 48,
                 LastPayment{615.704, 29553.322L, 4500}},
        DealCase{"TaxAfterTradeIn", taxAfterTradeIn(TaxBase::tradeIn), 20200, 1313, 20013, 32013, 0,
                 36497.387L, 20013, 4484.387L, 340.242, 72, LastPayment{340.205, 24497.387L, 6900}},
        DealCase{"TaxAfterTradeInAndRebate", taxAfterTradeIn(TaxBase::tradeInAndRebate), 18700,
                 1215.5L, 19915.5L, 31915.5L, 0, 36378.047L, 19915.5L, 4462.547L, 338.584, 72,
                 LastPayment{338.583, 24378.047L, 6900}},
        // The trade-in takes the taxable price to 0, not below: only the fee
        // is taxed.
        DealCase{"TradeInAbovePrice", tradeInAbovePrice(), 300, 21, 7941, 9441, 0, 10392.524L, 7941,
                 951.524L, 247.014, 36, LastPayment{247.034, 8892.524L, 7500}},
        DealCase{"LoanFee", loanFee(false), 20399, 1427.93L, 22571.93L, 21976.93L, 0, 26182.718L,
                 21976.93L, 4205.788L, 436.379, 60, LastPayment{436.357, 26182.718L, 7117}},
        DealCase{"LoanFeeAtSigning", loanFee(true), 20399, 1427.93L, 20000, 21976.93L, 2571.93L,
                 25771.290L, 19405, 3794.360L, 386.656, 60, LastPayment{386.656, 23199.360L, 7263}},
        // The price base taxes the price before the rebate.
        DealCase{"Rebate", rebate(), 27500, 1650, 25650, 26650, 1000, 29273.631L, 25650, 2623.631L,
                 471.227, 60, LastPayment{471.238, 28273.631L, 3900}},
        // No interest: the loan fee alone makes the APR.
        DealCase{"InterestFreeWithLoanFee", interestFree(300), 18000, 0, 17300, 17000, 0, 17300,
                 17000, 300, 480.556, 36, LastPayment{480.540, 17300, 1138}},
        DealCase{"InterestFree", interestFree(0), 18000, 0, 18000, 18000, 0, 18000, 18000, 0, 500,
                 36, LastPayment{500, 18000, 0}},
        // The window's defaults: the APR is the rate as typed once the last
        // payment pays its interest.
        DealCase{"Defaults", loan(45, 6, 10000), 10000, 0, 10000, 10000, 0, 11192.024L, 10000,
                 1192.024L, 248.712, 45, LastPayment{248.696, 11192.024L, 6000}}),
    testsupport::caseName);

// The amount financed as it was before the deal had fields of its own.
long double formerAmountFinanced(const LoanInputs& in)
{
    const long double tax = in.amount * (in.tax / 100);
    return tax + (in.amount - in.down - in.tradeIn);
}

std::string faultOf(const LoanInputs& in)
{
    try {
        calc::amountFinanced(in);
    } catch (const calc::FloatError& error) {
        return error.what();
    }
    return "(no fault)";
}

bool sameBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0; // the x87 value bits; the rest is padding
}

TEST(Deal, DefaultsFinanceTheFormerAmountToTheBit)
{
    const long double values[] = {0.0L,     -0.0L,    1,         10000,    25000.37L,
                                  0.01L,    -1,       -2500.5L,  1e15L,    -1e15L,
                                  9.2e15L,  1e300L,   1e-300L,   7.25L,    8.875L,
                                  -7,       100,      -100,      1.0L / 3, 1e4000L,
                                  -1e4000L, LDBL_MAX, -LDBL_MAX, LDBL_MIN, 123456789.123456789L};
    int compared = 0;
    for (const long double amount : values)
        for (const long double down : values)
            for (const long double tradeIn : values)
                for (const long double tax :
                     {0.0L, -0.0L, 7.0L, 8.25L, 6.35L, -5.0L, 1e-3L, 250.0L, 1e4000L}) {
                    LoanInputs in;
                    in.amount = amount;
                    in.down = down;
                    in.tradeIn = tradeIn;
                    in.tax = tax;
                    const long double former = formerAmountFinanced(in);
                    const long double tax100 = amount * (tax / 100);
                    if (!std::isfinite(former)) {
                        EXPECT_EQ(faultOf(in), std::isnan(former)
                                                   ? "Invalid floating point operation"
                                                   : "Floating point overflow");
                        continue;
                    }
                    // A sum of 0 may change its sign: it is refused either way.
                    const long double now = calc::amountFinanced(in);
                    EXPECT_TRUE(sameBits(now, former) || (now == 0 && former == 0))
                        << static_cast<double>(amount) << " " << static_cast<double>(down) << " "
                        << static_cast<double>(tradeIn) << " " << static_cast<double>(tax);
                    if (std::isfinite(tax100)) {
                        EXPECT_TRUE(sameBits(calc::salesTax(in), tax100));
                    }
                    ++compared;
                }
    EXPECT_GT(compared, 50000);
}

// Paid at signing or not, a tax beyond the range of numbers stops the
// computation: the deal could not show it, nor the totals.
TEST(Deal, TaxAtSigningMustBeANumber)
{
    LoanInputs in = loan(45, 6, 1e3000L);
    in.down = 1e3000L - 10000;
    in.tax = 1e3000L;
    in.payTaxAndFeesUpfront = true;
    EXPECT_EQ(faultOf(in), "Floating point overflow");
    const auto outcome = calc::computeAmortization(in, {});
    ASSERT_TRUE(std::holds_alternative<calc::ComputeFailure>(outcome));
    EXPECT_EQ(std::get<calc::ComputeFailure>(outcome).message, "Floating point overflow");
    in.tax = 7;
    EXPECT_EQ(faultOf(in), "(no fault)");
}

struct TaxableCase {
    const char* name;
    long double price, tradeIn, rebate, feesTaxable;
    TaxBase base;
    long double taxable;
};

void PrintTo(const TaxableCase& c, std::ostream* out)
{
    *out << c.name;
}

class TaxableAmount : public testing::TestWithParam<TaxableCase> {};

TEST_P(TaxableAmount, IsThePriceLessTheCreditNeverBelowZero)
{
    const TaxableCase& c = GetParam();
    LoanInputs in;
    in.amount = c.price;
    in.tradeIn = c.tradeIn;
    in.rebate = c.rebate;
    in.feesTaxable = c.feesTaxable;
    in.taxBase = c.base;
    in.tax = 10;
    EXPECT_EQ(calc::taxableAmount(in), c.taxable);
    EXPECT_EQ(calc::salesTax(in), c.taxable * (10.0L / 100));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TaxableAmount,
    testing::Values(
        TaxableCase{"PriceBaseTakesNothingOff", 20000, 5000, 1000, 300, TaxBase::price, 20300},
        TaxableCase{"TradeInBase", 20000, 5000, 1000, 300, TaxBase::tradeIn, 15300},
        TaxableCase{"TradeInAndRebateBase", 20000, 5000, 1000, 300, TaxBase::tradeInAndRebate,
                    14300},
        TaxableCase{"TradeInAbovePriceTaxesTheFeesAlone", 20000, 25000, 0, 300, TaxBase::tradeIn,
                    300},
        TaxableCase{"RebateTakesTheRestToZero", 20000, 19500, 1000, 0, TaxBase::tradeInAndRebate,
                    0},
        // The price base taxes a price below 0 as typed; a credit does not
        // take it further down.
        TaxableCase{"NegativePriceAsTyped", -1000, 0, 0, 0, TaxBase::price, -1000},
        TaxableCase{"NegativePriceKeepsItsTax", -1000, 5000, 0, 0, TaxBase::tradeIn, -1000},
        // A negative trade-in is what was typed: it adds to the price.
        TaxableCase{"NegativeTradeIn", 20000, -500, 0, 0, TaxBase::tradeIn, 20500}),
    testsupport::caseName);

TEST(Deal, ZeroPriceKeepsTheSignOfItsTax)
{
    LoanInputs in;
    in.amount = -0.0L;
    in.tax = 7;
    EXPECT_TRUE(std::signbit(calc::salesTax(in)));
    EXPECT_TRUE(std::signbit(calc::taxableAmount(in)));
}

TEST(Deal, TaxBaseTexts)
{
    for (const TaxBase base : {TaxBase::price, TaxBase::tradeIn, TaxBase::tradeInAndRebate})
        EXPECT_EQ(calc::taxBaseFromText(calc::taxBaseText(base)), base);
    EXPECT_EQ(calc::taxBaseText(TaxBase::tradeIn), "trade-in");
    EXPECT_EQ(calc::taxBaseText(TaxBase::tradeInAndRebate), "trade-in-and-rebate");
    for (const char* text : {"", "Price", "trade_in", "trade-in ", "tradeIn", "trade-in-and"})
        EXPECT_FALSE(calc::taxBaseFromText(text)) << text;
}

TEST(Deal, BoxIsForTheLoanWithoutItsExtras)
{
    LoanInputs in = loanFee(false);
    in.extraMonthly = 100;
    in.extraOnce = 2000;
    in.extraOnceDate = {2028, 3, 1};
    const calc::Amortization withExtras = compute(in);
    const calc::Amortization without = compute(calc::withoutExtraPayments(in));
    const Deal deal = calc::computeLoanFigures(in, withExtras, {}).deal;
    const Deal plain = calc::computeLoanFigures(calc::withoutExtraPayments(in), without, {}).deal;
    ASSERT_TRUE(deal.disclosure && plain.disclosure);
    EXPECT_EQ(deal.disclosure->apr, plain.disclosure->apr);
    EXPECT_EQ(deal.disclosure->totalOfPayments, plain.disclosure->totalOfPayments);
    EXPECT_EQ(deal.disclosure->financeCharge, plain.disclosure->financeCharge);
    // The total cost counts the interest the extras leave.
    EXPECT_NEAR(centsIn(deal.totalCost),
                centsIn(deal.outTheDoor) + centsOfDecimal(in.loanFee) +
                    centsOfDecimal(withExtras.totalInterest),
                1);
    EXPECT_LT(deal.totalCost, plain.totalCost);
}

TEST(Deal, NoBoxWhenTheLoanWithoutExtrasNeverEnds)
{
    // 2,309 months at 6 % never end; an extra payment each month does.
    LoanInputs in = loan(2309, 6, 10000);
    in.extraMonthly = 10;
    const Deal deal = calc::computeLoanFigures(in, compute(in), {}).deal;
    EXPECT_FALSE(deal.disclosure);
    EXPECT_EQ(deal.amountFinanced, calc::Cents{1000000});
    // The worksheet still ends on it, without a box to agree with.
    EXPECT_EQ(deal.contractAmountFinanced, calc::Cents{1000000});
}

struct LoanFeeCase {
    const char* name;
    long double down, loanFee;
    bool upfront;
    long double disclosedAmountFinanced;
    bool hasApr;
};

void PrintTo(const LoanFeeCase& c, std::ostream* out)
{
    *out << c.name;
}

class LargeLoanFee : public testing::TestWithParam<LoanFeeCase> {};

// A loan fee the size of the loan leaves nothing, or less, to be lent: no
// rate makes the payments worth that.
TEST_P(LargeLoanFee, LeavesAnAprOnlyWhileSomethingIsLent)
{
    const LoanFeeCase& c = GetParam();
    LoanInputs in = loan(45, 6, 10000);
    in.down = c.down;
    in.loanFee = c.loanFee;
    in.payTaxAndFeesUpfront = c.upfront;
    const Deal deal = calc::computeLoanFigures(in, compute(in), {}).deal;
    ASSERT_TRUE(deal.disclosure);
    EXPECT_EQ(centsIn(deal.disclosure->amountFinanced), centsOfDecimal(c.disclosedAmountFinanced));
    EXPECT_EQ(deal.disclosure->apr.has_value(), c.hasApr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LargeLoanFee,
    testing::Values(LoanFeeCase{"FinancedFeeAlone", 10000, 500, false, 0, false},
                    LoanFeeCase{"FeeAtSigningAboveTheLoan", 0, 12000, true, -2000, false},
                    LoanFeeCase{"FeeAtSigningAsLargeAsTheLoan", 0, 10000, true, 0, false},
                    // A cent is lent for the fee's payments: an APR of
                    // millions of percent, but an APR.
                    LoanFeeCase{"ACentLent", 9999.99L, 500, false, 0.01L, true}),
    testsupport::caseName);

TEST(Deal, TotalOfPaymentsIsAmountFinancedPlusFinanceCharge)
{
    for (const LoanInputs& in : {negativeEquity(), upfrontTaxAndFees(), loanFee(false),
                                 loanFee(true), tradeInAbovePrice(), interestFree(300)}) {
        const Deal deal = calc::computeLoanFigures(in, compute(in), {}).deal;
        ASSERT_TRUE(deal.disclosure);
        const calc::Disclosure& box = *deal.disclosure;
        EXPECT_EQ(box.totalOfPayments, box.amountFinanced + box.financeCharge);
    }
}

TEST(Deal, TotalCostTwoWays)
{
    for (LoanInputs in : {negativeEquity(), upfrontTaxAndFees(), loanFee(false), loanFee(true),
                          tradeInAbovePrice(), rebate()}) {
        in.extraMonthly = 50;
        const calc::Amortization amortization = compute(in);
        const calc::Cents allPayments =
            moneychecks::centsOfRows(amortization.rows, &calc::ScheduleRow::payment);
        const Deal deal = calc::computeLoanFigures(in, amortization, {}).deal;
        EXPECT_EQ(centsIn(deal.totalCost), centsIn(deal.cashAtSigning) +
                                               centsOfDecimal(in.tradeIn) -
                                               centsOfDecimal(in.tradeInOwed) + allPayments.count);
    }
}

} // namespace
