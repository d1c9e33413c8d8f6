#include "LoanInputs.h"

#include "InputChecks.h"

namespace calc {

std::int64_t LoanInputs::months() const
{
    return choices.termType == TermType::perYear ? std::int64_t{term} * 12 : term;
}

bool hasExtraPayments(const LoanInputs& in)
{
    return in.addMonthlyPayment != 0 || in.addSpecMonthPayment != 0 || in.addSpecPayment != 0;
}

LoanInputs withoutExtraPayments(LoanInputs inputs)
{
    inputs.addMonthlyPayment = inputs.addSpecMonthPayment = inputs.addSpecPayment = 0;
    return inputs;
}

std::optional<LoanInputs> readLoanInputs(UserInterface& ui, const LoanChoices& choices,
                                         const FormatSettings& settings)
{
    LoanInputs in;
    in.choices = choices;
    const auto real = [&](InputField field, long double& value) {
        return checkFloatInput(ui, field, settings, value);
    };
    const bool ok = real(InputField::loanAmount, in.loanAmount) &&
                    real(InputField::interestRate, in.interestRate) &&
                    checkIntInput(ui, InputField::term, in.term) &&
                    real(InputField::extraMonthly, in.addMonthlyPayment) &&
                    real(InputField::extraYearly, in.addSpecMonthPayment) &&
                    real(InputField::extraOnce, in.addSpecPayment) &&
                    real(InputField::downPayment, in.downPayment) &&
                    real(InputField::tradeIn, in.tradeIn) &&
                    real(InputField::salesTax, in.salesTax);
    if (!ok)
        return std::nullopt;
    return in;
}

} // namespace calc
