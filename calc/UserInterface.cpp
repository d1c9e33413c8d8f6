#include "UserInterface.h"

#include "LoanFields.h"

namespace calc {

void UserInterface::showFieldMessage(std::string_view text, LoanField field)
{
    if (!isDealField(field)) {
        showMessage(text);
        return;
    }
    showMessage(std::string(text) + " (" + std::string(fieldRow(field).caption) + ")");
}

} // namespace calc
