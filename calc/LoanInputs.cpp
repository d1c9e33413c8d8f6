#include "LoanInputs.h"

#include "InputChecks.h"

namespace calc {

void LoanChoices::applyTo(LoanInputs& inputs) const
{
    inputs.termUnit = termUnit;
    inputs.start = start;
    inputs.extraMonth = extraMonth;
    inputs.extraOnceDate = extraOnceDate;
}

std::int64_t LoanInputs::months() const
{
    return termUnit == TermUnit::years ? std::int64_t{term} * 12 : term;
}

bool hasExtraPayments(const LoanInputs& in)
{
    return in.extraMonthly != 0 || in.extraYearly != 0 || in.extraOnce != 0;
}

LoanInputs withoutExtraPayments(LoanInputs inputs)
{
    inputs.extraMonthly = inputs.extraYearly = inputs.extraOnce = 0;
    return inputs;
}

std::optional<LoanInputs> readLoanInputs(UserInterface& ui, const LoanChoices& choices,
                                         const FormatSettings& settings)
{
    LoanInputs in;
    choices.applyTo(in);
    const auto real = [&](InputField field, long double& value) {
        return checkFloatInput(ui, field, settings, value);
    };
    const bool ok =
        real(InputField::loanAmount, in.amount) && real(InputField::interestRate, in.rate) &&
        checkIntInput(ui, InputField::term, in.term) &&
        real(InputField::extraMonthly, in.extraMonthly) &&
        real(InputField::extraYearly, in.extraYearly) &&
        real(InputField::extraOnce, in.extraOnce) && real(InputField::downPayment, in.down) &&
        real(InputField::tradeIn, in.tradeIn) && real(InputField::salesTax, in.tax);
    if (!ok)
        return std::nullopt;
    return in;
}

} // namespace calc
