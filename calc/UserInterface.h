#pragma once

#include <string>
#include <string_view>

namespace calc {

// The nine typed fields of the loan inputs.
enum class InputField {
    loanAmount,
    interestRate,
    term,
    extraMonthly,
    extraYearly,
    extraOnce,
    downPayment,
    tradeIn,
    salesTax,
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
