#include "ComputeAction.h"

#include "FaultCause.h"

namespace calc {

namespace {

// The failure, naming the field that caused it where one did.
void showWithCause(UserInterface& ui, const ComputeFailure& failure, const LoanInputs& inputs,
                   const FormatSettings& settings)
{
    const auto cause = faultCause(inputs, failure, [&settings](const LoanInputs& again) {
        return failureOf(computeOutline(again, settings));
    });
    if (cause)
        ui.showFieldMessage(failure.message, *cause);
    else
        ui.showMessage(failure.message);
}

} // namespace

std::optional<ComputedLoan> readAndCompute(UserInterface& ui, const FormatSettings& settings)
{
    const auto inputs = readLoanInputs(ui, settings);
    if (!inputs)
        return std::nullopt;
    auto outcome = computeAmortization(*inputs, settings);
    if (const auto* failure = std::get_if<ComputeFailure>(&outcome)) {
        showWithCause(ui, *failure, *inputs, settings);
        return std::nullopt;
    }
    return ComputedLoan{*inputs, std::get<Amortization>(std::move(outcome))};
}

std::optional<Summary> runComputation(UserInterface& ui, const FormatSettings& settings,
                                      ScheduleTable& table)
{
    auto computed = readAndCompute(ui, settings);
    if (!computed)
        return std::nullopt;
    Summary summary = makeSummary(computed->inputs, computed->amortization, settings);
    table.replaceRows(std::move(computed->amortization.rows));
    return summary;
}

LoanFigures computeLoanFigures(const LoanInputs& inputs, const Amortization& amortization,
                               const FormatSettings& settings)
{
    const auto withoutExtras = outlineWithoutExtras(inputs, amortization, settings);
    const ScheduleOutline* outline = withoutExtras ? &*withoutExtras : nullptr;
    LoanTotals totals = computeLoanTotalsOfWalks(inputs, amortization, outline);
    Deal deal = computeDealOfWalks(inputs, totals, outline);
    return {std::move(totals), deal};
}

std::optional<LoanResults> computeLoan(UserInterface& ui, const FormatSettings& settings,
                                       ScheduleTable& table)
{
    auto computed = readAndCompute(ui, settings);
    if (!computed)
        return std::nullopt;
    auto [totals, deal] = computeLoanFigures(computed->inputs, computed->amortization, settings);
    LoanResults results{computed->inputs,
                        makeSummary(computed->inputs, computed->amortization, settings),
                        std::move(totals),
                        deal,
                        {}};
    results.offer = offerOf(computed->inputs, computed->amortization, results.totals, deal);
    table.replaceRows(std::move(computed->amortization.rows));
    return results;
}

} // namespace calc
