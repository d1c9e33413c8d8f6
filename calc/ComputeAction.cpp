#include "ComputeAction.h"

namespace calc {

std::optional<ComputedLoan> readAndCompute(UserInterface& ui, const FormatSettings& settings,
                                           const ShowFailure& showFailure)
{
    const auto inputs = readLoanInputs(ui, settings);
    if (!inputs)
        return std::nullopt;
    auto outcome = computeAmortization(*inputs, settings);
    if (const auto* failure = std::get_if<ComputeFailure>(&outcome)) {
        if (showFailure)
            showFailure(*failure, *inputs);
        else
            ui.showMessage(failure->message);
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
                        std::move(totals), deal};
    table.replaceRows(std::move(computed->amortization.rows));
    return results;
}

} // namespace calc
