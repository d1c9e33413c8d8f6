#include "ComputedLoan.h"

namespace cli {

std::optional<ComputedLoan> computeLoan(OptionFields& fields, const calc::LoanChoices& choices)
{
    const calc::FormatSettings settings;
    const auto inputs = calc::readLoanInputs(fields, choices, settings);
    if (!inputs)
        return std::nullopt;
    auto outcome = calc::computeAmortization(*inputs, settings);
    if (const auto* failure = std::get_if<calc::ComputeFailure>(&outcome)) {
        fields.showMessage(failure->message);
        return std::nullopt;
    }
    return ComputedLoan{*inputs, std::get<calc::Amortization>(std::move(outcome))};
}

SummaryValues summaryValues(const ComputedLoan& loan)
{
    const calc::LoanInputs& in = loan.inputs;
    const auto& rows = loan.amortization.rows;
    return {in.loanAmount,
            in.months(),
            in.interestRate,
            rows.front().payment,
            rows.back().totalInterest,
            rows.back().totalInterest + in.loanAmount,
            in.downPayment,
            in.tradeIn,
            in.salesTax};
}

} // namespace cli
