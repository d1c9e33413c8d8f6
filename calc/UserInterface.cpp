#include "UserInterface.h"

namespace calc {

std::string_view controlName(InputField field)
{
    switch (field) {
    case InputField::loanAmount:
        return "loanAmountEdit";
    case InputField::interestRate:
        return "interestRateEdit";
    case InputField::term:
        return "termEdit";
    case InputField::extraMonthly:
        return "extraMonthlyEdit";
    case InputField::extraYearly:
        return "extraYearlyEdit";
    case InputField::extraOnce:
        return "extraOnceEdit";
    case InputField::downPayment:
        return "downPaymentEdit";
    case InputField::tradeIn:
        return "tradeInEdit";
    case InputField::salesTax:
        return "salesTaxEdit";
    }
    return {};
}

} // namespace calc
