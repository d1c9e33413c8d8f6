#include "Affordability.h"

#include "FloatError.h"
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
        inputs_.loanAmount = amountOf(cents);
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
        inputs_.loanAmount = amountOf(cents);
        return detail::financedAmount(inputs_);
    }

private:
    long double budget_;
    LoanInputs inputs_;
    const FormatSettings& settings_;
};

// The fewest cents that leave an amount to finance once the down payment and
// trade-in are taken off (the amount financed grows with the loan amount).
std::int64_t fewestCentsFinanced(const LoanInputs& in, BudgetTest& test)
{
    const long double estimate =
        std::floor((in.downPayment + in.tradeIn) / (1 + in.salesTax / 100) * 100);
    std::int64_t cents = static_cast<std::int64_t>(std::clamp(estimate, -0x1p62L, 0x1p62L));
    while (cents > -maxCents && test.financed(cents - 1) > 0)
        --cents;
    while (cents < maxCents && !(test.financed(cents) > 0))
        ++cents;
    return cents;
}

// Where the payment formula puts the budget's limit, in cents.
std::int64_t estimatedCents(long double budget, const LoanInputs& in, long double perUnit)
{
    // A payment above the amount owed is capped to it and its interest.
    const long double financed = budget / std::min(perUnit, 1 + detail::monthlyRate(in));
    const long double amount = (financed + in.downPayment + in.tradeIn) / (1 + in.salesTax / 100);
    const long double cents = std::floor(amount * 100);
    return std::isfinite(cents) ? static_cast<std::int64_t>(std::clamp(cents, -0x1p62L, 0x1p62L))
                                : maxCents;
}

// The highest affordable cents, from one that is affordable (lowest) and a
// guess: gallops to bracket the limit, then halves the bracket.
std::int64_t highestAffordable(std::int64_t lowest, std::int64_t guess, BudgetTest& test)
{
    std::int64_t yes = lowest;
    std::int64_t no = maxCents;
    guess = std::clamp(guess, lowest, maxCents - 1);
    std::int64_t step = 1;
    if (test.affordable(guess)) {
        yes = guess;
        while (step < maxCents - yes && test.affordable(yes + step)) {
            yes += step;
            step *= 2;
        }
        no = std::min(maxCents, yes + step);
    } else {
        no = guess;
        while (no - step > lowest && !test.affordable(no - step)) {
            no -= step;
            step *= 2;
        }
        yes = std::max(lowest, no - step);
    }
    while (no - yes > 1) {
        const std::int64_t middle = yes + (no - yes) / 2;
        (test.affordable(middle) ? yes : no) = middle;
    }
    return yes;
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
    if (!(std::get<long double>(perUnit) > 0) || !(1 + inputs.salesTax / 100 > 0))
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
