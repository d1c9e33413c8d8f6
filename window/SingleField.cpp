#include "SingleField.h"

#include "ModalBoxes.h"
#include "WindowFields.h"

#include <QLineEdit>

namespace window {

std::string SingleField::fieldText(calc::InputField) const
{
    return edit_->text().toStdString();
}

void SingleField::setFieldText(calc::InputField, std::string_view text)
{
    WindowFields::typeOver(edit_, QString::fromUtf8(text));
}

void SingleField::focusField(calc::InputField)
{
    WindowFields::focusEdit(edit_);
}

void SingleField::showMessage(std::string_view text)
{
    ModalBoxes::showMessage(form_, QString::fromUtf8(text));
}

} // namespace window
