#pragma once

#include "LoanField.h"

#include <string>
#include <string_view>

namespace calc {

// All the engine needs of a user interface. A field's text is what the user
// typed into it, or for a field the user picks (a list, a date, a check box)
// its value in a loan file's text form (LoanFields.h).
class UserInterface {
public:
    virtual ~UserInterface() = default;

    virtual std::string fieldText(LoanField field) const = 0;
    virtual void setFieldText(LoanField field, std::string_view text) = 0;
    virtual void focusField(LoanField field) = 0;
    // A modal message box with a single OK button.
    virtual void showMessage(std::string_view text) = 0;
    // A message about one field's value, which each interface names its own
    // way: amortize by its option or a loan file's key, the window by its
    // caption. By default a field of the deal by its caption in brackets
    // after the message; the loan's own fields keep their messages as they
    // are.
    virtual void showFieldMessage(std::string_view text, LoanField field);
};

} // namespace calc
