#include "LoanInputs.h"

#include "InputChecks.h"

namespace calc {

std::int64_t LoanInputs::months() const
{
    return choices.termType == TermType::perYear ? std::int64_t{term} * 12 : term;
}

std::optional<LoanInputs> readLoanInputs(UserInterface& ui, const LoanChoices& choices,
                                         const FormatSettings& settings)
{
    LoanInputs in;
    in.choices = choices;
    const auto real = [&](InputField field, long double& value) {
        return CheckFloatInput(ui, field, settings, value);
    };
    const bool ok = real(InputField::edtLoanAmt, in.loanAmount) &&
                    real(InputField::edtInterest, in.interestRate) &&
                    CheckIntInput(ui, InputField::edtTerm, in.term) &&
                    real(InputField::edtAddMPay, in.addMonthlyPayment) &&
                    real(InputField::edtAddSpecMonth, in.addSpecMonthPayment) &&
                    real(InputField::edtAddSpec, in.addSpecPayment) &&
                    real(InputField::edtDownPay, in.downPayment) &&
                    real(InputField::edtTradeIn, in.tradeIn) &&
                    real(InputField::edtSalesTax, in.salesTax);
    if (!ok)
        return std::nullopt;
    return in;
}

} // namespace calc
