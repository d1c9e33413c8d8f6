#include "SingleField.h"

#include "ModalBoxes.h"
#include "WindowFields.h"

#include <QLineEdit>

namespace window {

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::string SingleField::fieldText(calc::InputField) const
{
    return edit_->text().toStdString();
}

void SingleField::setFieldText(calc::InputField, std::string_view text)
{
    WindowFields::typeOver(edit_, toQString(text));
}

void SingleField::focusField(calc::InputField)
{
    WindowFields::focusEdit(edit_);
}

void SingleField::showMessage(std::string_view text)
{
    ModalBoxes::showMessage(form_, toQString(text));
}

} // namespace window
