#include "Affordability.h"

#include "Deal.h"
#include "FloatError.h"
#include "IntegerSearch.h"
#include "LoanFormulas.h"
#include "Messages.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

// Far beyond any amount the walk can round, and still far from overflow.
constexpr std::int64_t maxCents = std::int64_t{1} << 62;

long double amountOf(std::int64_t cents)
{
    return static_cast<long double>(cents) / 100;
}

// A stored payment holds a number of thousandths as the nearest double or
// next to it, the budget the long double nearest to what was typed: the
// double of 299.99 lies above the long double of 299.99, yet a payment of
// 299.99 is within a budget of 299.99. The margin is far above both
// roundings and far below a thousandth.
bool withinBudget(double payment, long double budget)
{
    return payment <= budget + std::fabs(budget) * 0x1p-50L;
}

// The loan amount of a number of cents, and whether the budget pays for it.
class BudgetTest {
public:
    BudgetTest(long double budget, const LoanInputs& inputs, const FormatSettings& settings)
        : budget_(budget), inputs_(withoutExtraPayments(inputs)), settings_(settings)
    {}

    std::variant<ScheduleRow, ComputeFailure> firstRow(std::int64_t cents)
    {
        inputs_.amount = amountOf(cents);
        return computeFirstRow(inputs_, settings_);
    }

    bool affordable(std::int64_t cents)
    {
        const auto row = firstRow(cents);
        return std::holds_alternative<ScheduleRow>(row) &&
               withinBudget(std::get<ScheduleRow>(row).payment, budget_);
    }

    // Whether the loan of a number of cents can be computed at all.
    bool computable(std::int64_t cents)
    {
        return cents < maxCents && std::holds_alternative<ScheduleRow>(firstRow(cents));
    }

    long double financed(std::int64_t cents)
    {
        inputs_.amount = amountOf(cents);
        return amountFinanced(inputs_);
    }

private:
    long double budget_;
    LoanInputs inputs_;
    const FormatSettings& settings_;
};

// The share of the price that the sales tax adds to the amount financed.
long double financedTaxRate(const LoanInputs& in)
{
    return in.payTaxAndFeesUpfront ? 0 : in.tax / 100;
}

// The loan amount whose amount financed is `financed`, were the amount
// financed a straight line of it; the floor of a tax base's credit bends it.
// At the deal's defaults: (financed + down payment + trade-in) / (1 + tax).
long double amountFinancing(long double financed, const LoanInputs& in)
{
    const long double taxRate = financedTaxRate(in);
    const long double charges = in.payTaxAndFeesUpfront ? 0 : sumOfCharges(in);
    const long double taxedBesidesPrice = in.feesTaxable - taxCredit(in);
    return (financed + in.down + in.tradeIn - in.tradeInOwed + in.rebate - charges -
            taxedBesidesPrice * taxRate) /
           (1 + taxRate);
}

std::int64_t clampedCents(long double cents)
{
    return std::isfinite(cents) ? static_cast<std::int64_t>(std::clamp(cents, -0x1p62L, 0x1p62L))
                                : maxCents;
}

// The fewest cents that leave an amount to finance once the down payment,
// trade-in and rebate are taken off (the amount financed grows with the loan
// amount); maxCents when none does.
std::int64_t fewestCentsFinanced(const LoanInputs& in, BudgetTest& test)
{
    const std::int64_t estimate = clampedCents(std::floor(amountFinancing(0, in) * 100));
    return 1 + lastHolding(-maxCents - 1, estimate, maxCents,
                           [&](std::int64_t cents) { return !(test.financed(cents) > 0); });
}

// Where the payment formula puts the budget's limit, in cents.
std::int64_t estimatedCents(long double budget, const LoanInputs& in, long double perUnit)
{
    // A payment above the amount owed is capped to it and its interest.
    const long double financed = budget / std::min(perUnit, 1 + detail::monthlyRate(in));
    return clampedCents(std::floor(amountFinancing(financed, in) * 100));
}

// The highest affordable cents, from one that is affordable (lowest) and a
// guess.
std::int64_t highestAffordable(std::int64_t lowest, std::int64_t guess, BudgetTest& test)
{
    return lastHolding(lowest, guess, maxCents,
                       [&](std::int64_t cents) { return test.affordable(cents); });
}

// The payment per unit financed, or the fault of these terms.
std::variant<long double, ComputeFailure> paymentPerUnit(const LoanInputs& in)
{
    try {
        return detail::basePayment(1, detail::monthlyRate(in), in.months());
    } catch (const FloatError& error) {
        return ComputeFailure{error.what()};
    }
}

ComputeFailure advisory(std::string_view message)
{
    return ComputeFailure{std::string(message)};
}

} // namespace

std::variant<Affordability, ComputeFailure>
affordableLoan(long double budget, const LoanInputs& inputs, const FormatSettings& settings)
{
    if (!(budget > 0))
        return advisory(message::budgetNotPositive);
    const auto perUnit = paymentPerUnit(inputs);
    if (const auto* failure = std::get_if<ComputeFailure>(&perUnit))
        return *failure;
    // Terms whose payment does not grow with the amount buy nothing.
    if (!(std::get<long double>(perUnit) > 0) || !(1 + financedTaxRate(inputs) > 0))
        return advisory(message::budgetBuysNothing);

    BudgetTest test(budget, inputs, settings);
    const std::int64_t lowest = fewestCentsFinanced(inputs, test);
    if (lowest == maxCents)
        return advisory(message::budgetBuysNothing);
    const auto first = test.firstRow(lowest);
    if (const auto* failure = std::get_if<ComputeFailure>(&first))
        return *failure;
    if (!withinBudget(std::get<ScheduleRow>(first).payment, budget))
        return advisory(message::budgetBuysNothing);

    const std::int64_t cents = highestAffordable(
        lowest, estimatedCents(budget, inputs, std::get<long double>(perUnit)), test);
    // The search stops where the computation does; the budget may reach
    // further, and a lower amount would be a wrong answer.
    if (!test.computable(cents + 1))
        return advisory(message::budgetTooLarge);
    const ScheduleRow row = std::get<ScheduleRow>(test.firstRow(cents));
    return Affordability{cents, amountOf(cents), test.financed(cents), row.payment};
}

} // namespace calc
