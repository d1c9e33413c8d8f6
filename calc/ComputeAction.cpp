#include "ComputeAction.h"

#include "Amortization.h"

namespace calc {

std::optional<Summary> runComputation(UserInterface& ui, const LoanChoices& choices,
                                      const FormatSettings& settings, ScheduleTable& table)
{
    const auto inputs = readLoanInputs(ui, choices, settings);
    if (!inputs)
        return std::nullopt;
    auto outcome = computeAmortization(*inputs, settings);
    if (const auto* failure = std::get_if<ComputeFailure>(&outcome)) {
        ui.showMessage(failure->message);
        return std::nullopt;
    }
    auto& amortization = std::get<Amortization>(outcome);
    Summary summary = makeSummary(*inputs, amortization, settings);
    table.replaceRows(std::move(amortization.rows));
    return summary;
}

} // namespace calc
