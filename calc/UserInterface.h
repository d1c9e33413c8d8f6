#pragma once

#include <string>
#include <string_view>

namespace calc {

// The nine edit fields of the loan inputs, named after their controls.
enum class InputField {
    edtLoanAmt,
    edtInterest,
    edtTerm,
    edtAddMPay,
    edtAddSpecMonth,
    edtAddSpec,
    edtDownPay,
    edtTradeIn,
    edtSalesTax,
};

std::string_view controlName(InputField field);

// All the engine needs of a user interface.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    virtual std::string fieldText(InputField field) const = 0;
    virtual void setFieldText(InputField field, std::string_view text) = 0;
    virtual void focusField(InputField field) = 0;
    // A modal message box with a single OK button.
    virtual void showMessage(std::string_view text) = 0;
};

} // namespace calc
