#include "UserInterface.h"

namespace calc {

std::string_view controlName(InputField field)
{
    switch (field) {
    case InputField::edtLoanAmt:
        return "edtLoanAmt";
    case InputField::edtInterest:
        return "edtInterest";
    case InputField::edtTerm:
        return "edtTerm";
    case InputField::edtAddMPay:
        return "edtAddMPay";
    case InputField::edtAddSpecMonth:
        return "edtAddSpecMonth";
    case InputField::edtAddSpec:
        return "edtAddSpec";
    case InputField::edtDownPay:
        return "edtDownPay";
    case InputField::edtTradeIn:
        return "edtTradeIn";
    case InputField::edtSalesTax:
        return "edtSalesTax";
    }
    return {};
}

} // namespace calc
