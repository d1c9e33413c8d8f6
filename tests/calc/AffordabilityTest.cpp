/*
 * Tests calc::affordableLoan, which turns a monthly budget and loan inputs into the largest
 * whole-cent loan amount whose first payment fits. Each accepted case is checked against the loan
 * as the window computes it: the answer's amount, typed as text, must give a first payment within
 * the budget, and one cent more must go over it. Payments and budgets are compared as the decimals
 * their texts stand for, in ten-thousandths, not as binary values. Refusals must come back as a
 * ComputeFailure with exactly the expected message.
 */
#include "calc/Affordability.h"

#include "CaseName.h"
#include "calc/Amortization.h"
#include "calc/Messages.h"
#include "calc/NumberFormat.h"
#include "calc/NumberReader.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

using calc::LoanInputs;

// change adjusts the default inputs for each case; it is a plain function pointer, so the lambdas
// passed in cannot capture.
struct BudgetCase {
    const char* name;
    long double budget;
    void (*change)(LoanInputs&);
};

void PrintTo(const BudgetCase& c, std::ostream* out)
{
    *out << c.name;
}

// Extras are set on purpose: the budget must ignore them.
LoanInputs withExtras(const BudgetCase& c)
{
    LoanInputs in;
    // A fixed start date keeps every result independent of the day the test runs.
    in.start = in.extraOnceDate = {2024, 5, 20};
    in.extraMonthly = 100;
    in.extraYearly = 1000;
    in.extraMonth = 6;
    in.extraOnce = 5000;
    c.change(in);
    return in;
}

// Writes cents as a two-place decimal: 12345 gives "123.45" and 7 gives "0.07".
std::string centsText(std::int64_t cents)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(cents / 100),
                  static_cast<long long>(cents % 100));
    return text;
}

// The loan of that amount as the window computes it once the amount is typed,
// without the extras; empty when it does not compute.
std::optional<calc::Amortization> typedLoan(LoanInputs in, std::int64_t cents)
{
    long double amount = 0;
    // Going through text, as a typed amount does, makes 123.45 the long double the parser gives,
    // rather than 12345 / 100 computed in binary.
    EXPECT_TRUE(calc::tryStrToFloat(centsText(cents), {}, amount));
    in.amount = amount;
    // The recomputed loan carries no extras, to match a budget that leaves them out.
    in.extraMonthly = in.extraYearly = in.extraOnce = 0;
    auto outcome = calc::computeAmortization(in, {});
    if (auto* a = std::get_if<calc::Amortization>(&outcome))
        return std::move(*a);
    return std::nullopt;
}

// A value as the decimal its text form stands for, in ten-thousandths: a
// stored payment means a number of thousandths and a budget what was typed,
// whichever way their binary values lie (the double of 199.99 lies above the
// long double of 199.99).
long long tenThousandths(long double value)
{
    // For "199.99", the fraction "99" is padded to "9900" and the result is 199 * 10000 + 9900 =
    // 1999900; a text with no point is all whole part.
    const std::string text = calc::floatToText(value, {});
    const auto point = text.find('.');
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // The resize below would cut off any decimals past the fourth, so a longer fraction fails this
    // check first.
    EXPECT_LE(fraction.size(), 4u) << text;
    fraction.resize(4, '0');
    return std::stoll(text.substr(0, point)) * 10000 + std::stoll(fraction);
}

class AffordableLoan : public testing::TestWithParam<BudgetCase> {};

TEST_P(AffordableLoan, IsTheLastCentWithinTheBudget)
{
    const BudgetCase& c = GetParam();
    const LoanInputs in = withExtras(c);
    // The inputs still hold the extras that withExtras set; the answer must be the same as if they
    // were absent.
    const auto outcome = calc::affordableLoan(c.budget, in, {});
    ASSERT_TRUE(std::holds_alternative<calc::Affordability>(outcome))
        << std::get<calc::ComputeFailure>(outcome).message;
    const calc::Affordability& answer = std::get<calc::Affordability>(outcome);

    // The answer is checked from both sides: at its cents the payment fits, and at one cent more
    // (checked below) it does not, which makes it the largest.
    const auto loan = typedLoan(in, answer.cents);
    ASSERT_TRUE(loan) << centsText(answer.cents);
    EXPECT_LE(tenThousandths(loan->rows.front().payment), tenThousandths(c.budget))
        << centsText(answer.cents);
    // Exact equality: the answer's payment and amount financed must be those of the same
    // computation, not merely close to them.
    EXPECT_EQ(answer.payment, loan->rows.front().payment);
    EXPECT_EQ(answer.amountFinanced, loan->financedAmount);
    long double typed = 0;
    calc::tryStrToFloat(centsText(answer.cents), {}, typed);
    // loanAmount must equal the parsed text of the cents, not cents / 100.
    EXPECT_EQ(answer.loanAmount, typed);

    const auto oneCentMore = typedLoan(in, answer.cents + 1);
    ASSERT_TRUE(oneCentMore) << centsText(answer.cents + 1);
    EXPECT_GT(tenThousandths(oneCentMore->rows.front().payment), tenThousandths(c.budget))
        << centsText(answer.cents + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AffordableLoan,
    testing::Values(
        BudgetCase{"SixPercentFiveYears", 450, [](LoanInputs& in) { in.term = 60; }},
        BudgetCase{"SixPercentInYears", 450,
                   [](LoanInputs& in) {
                       in.term = 5;
                       // Five years given in the years unit, beside the 60 months of the case
                       // above.
                       in.termUnit = calc::TermUnit::years;
                   }},
        BudgetCase{"InterestFree", 333.33L,
                   [](LoanInputs& in) {
                       in.rate = 0;
                       in.term = 36;
                   }},
        BudgetCase{"InterestFreeWithTax", 250,
                   [](LoanInputs& in) {
                       in.rate = 0;
                       in.term = 48;
                       in.tax = 6.5L;
                   }},
        BudgetCase{"RateTooSmallToCount", 100, [](LoanInputs& in) { in.rate = 1e-30L; }},
        BudgetCase{"TaxDownAndTradeIn", 612.5L,
                   [](LoanInputs& in) {
                       in.rate = 4.9L;
                       in.term = 72;
                       in.tax = 8.25L;
                       in.down = 2500;
                       in.tradeIn = 3999.99L;
                   }},
        // The budget pays for the whole deal: rebate, negative equity, fees
        // and the loan fee are in the amount financed.
        BudgetCase{"WholeDeal", 525,
                   [](LoanInputs& in) {
                       in.rate = 6.9L;
                       in.term = 60;
                       in.tax = 7.25L;
                       in.down = 1500;
                       in.rebate = 1000;
                       in.tradeIn = 6000;
                       in.tradeInOwed = 8200;
                       in.feesTaxable = 499;
                       in.fees = 310.75L;
                       in.loanFee = 395;
                   }},
        BudgetCase{"TaxAndFeesAtSigning", 400,
                   [](LoanInputs& in) {
                       in.rate = 5.5L;
                       in.term = 48;
                       in.tax = 9;
                       in.fees = 1200;
                       in.loanFee = 500;
                       in.payTaxAndFeesUpfront = true;
                   }},
        // A trade-in far above the price the budget buys bends the amount
        // financed where the taxed price reaches 0.
        BudgetCase{"TaxAfterALargeTradeIn", 300,
                   [](LoanInputs& in) {
                       in.rate = 4;
                       in.term = 36;
                       in.tax = 9.5L;
                       in.tradeIn = 2e6L;
                       // The trade-in is worth 500 more than is owed on it: 2e6 - (2e6 - 500) =
                       // 500.
                       in.tradeInOwed = 2e6L - 500;
                       in.taxBase = calc::TaxBase::tradeInAndRebate;
                       in.rebate = 750;
                   }},
        BudgetCase{"HighRate", 199.99L,
                   [](LoanInputs& in) {
                       in.rate = 29.9L;
                       // A budget of 199.99 is the case the note on tenThousandths describes: its
                       // binary value is not exactly the decimal typed.
                       in.term = 24;
                   }},
        BudgetCase{"NegativeRate", 300,
                   [](LoanInputs& in) {
                       // A rate below zero must still give an answer, not a refusal.
                       in.rate = -2;
                       in.term = 40;
                   }},
        BudgetCase{"LongTerm", 75, [](LoanInputs& in) { in.term = 1200; }},
        // A single payment: the amount owed caps it.
        BudgetCase{"OneMonth", 1000, [](LoanInputs& in) { in.term = 1; }},
        BudgetCase{"ExtremeRateCapsEveryPayment", 1000, [](LoanInputs& in) { in.rate = 5e5; }},
        BudgetCase{"SmallBudget", 0.05L,
                   [](LoanInputs& in) {
                       in.term = 12;
                       // A five-cent budget is 500 ten-thousandths; even so, it must buy at least
                       // one cent over 12 months.
                       in.down = 100;
                   }},
        BudgetCase{"LargeBudget", 2.5e9L, [](LoanInputs& in) { in.term = 84; }},
        BudgetCase{"BudgetOfThousandths", 450.0005L, [](LoanInputs& in) { in.term = 60; }}),
    testsupport::caseName);

// message must equal the failure's text exactly; most are named constants, but two cases expect
// the literal text of a floating point error.
struct RefusalCase {
    const char* name;
    long double budget;
    void (*change)(LoanInputs&);
    std::string_view message;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnaffordableLoan : public testing::TestWithParam<RefusalCase> {};

TEST_P(UnaffordableLoan, IsRefusedWithAMessage)
{
    const RefusalCase& c = GetParam();
    LoanInputs in;
    // Unlike withExtras, this sets no extras, so each refusal comes from the budget or the change
    // alone.
    in.start = in.extraOnceDate = {2024, 5, 20};
    c.change(in);
    const auto outcome = calc::affordableLoan(c.budget, in, {});
    ASSERT_TRUE(std::holds_alternative<calc::ComputeFailure>(outcome));
    EXPECT_EQ(std::get<calc::ComputeFailure>(outcome).message, c.message);
}

// A zero term and a rate of 1e300 fail inside the computation, and the refusal carries that
// floating point error text instead of a budget message.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnaffordableLoan,
    testing::Values(
        RefusalCase{"ZeroBudget", 0, [](LoanInputs&) {}, calc::message::budgetNotPositive},
        RefusalCase{"NegativeBudget", -450, [](LoanInputs&) {}, calc::message::budgetNotPositive},
        // Over a year, one cent financed already costs a thousandth a month.
        RefusalCase{"BelowTheSmallestPayment", 0.0004L,
                    [](LoanInputs& in) {
                        in.term = 12;
                        // A budget of 0.0004 is 4 ten-thousandths, under that thousandth.
                        in.down = 5000;
                    },
                    calc::message::budgetBuysNothing},
        RefusalCase{"NegativeTerm", 450, [](LoanInputs& in) { in.term = -45; },
                    calc::message::budgetBuysNothing},
        RefusalCase{"TaxTakesEverything", 450, [](LoanInputs& in) { in.tax = -100; },
                    calc::message::budgetBuysNothing},
        RefusalCase{"ZeroTerm", 450, [](LoanInputs& in) { in.term = 0; },
                    "Invalid floating point operation"},
        RefusalCase{"PowerOverflows", 450, [](LoanInputs& in) { in.rate = 1e300L; },
                    "Floating point overflow"},
        // Amounts of about 9.22e15 and more cannot be rounded to thousandths.
        RefusalCase{"BeyondTheLargestComputableAmount", 1e15L, [](LoanInputs&) {},
                    calc::message::budgetTooLarge},
        RefusalCase{"FarBeyondTheLargestComputableAmount", 1e300L, [](LoanInputs&) {},
                    calc::message::budgetTooLarge},
        // Every amount the search may try is within this budget.
        RefusalCase{"TaxLeavesAlmostNothingToFinance", 1e6L,
                    [](LoanInputs& in) { in.tax = -99.9999999999L; },
                    calc::message::budgetTooLarge},
        RefusalCase{"NoMonthToPayIn", 450,
                    [](LoanInputs& in) {
                        // A start in the last month of year 9999 leaves no month in which a
                        // payment can fall.
                        in.start = {9999, 12, 1};
                    },
                    calc::message::pastYear9999}),
    testsupport::caseName);

} // namespace
