#include "SingleField.h"

#include "ModalBoxes.h"
#include "WindowFields.h"
#include "translations/CalcTexts.h"

#include <QLineEdit>

namespace window {

std::string SingleField::fieldText(calc::LoanField) const
{
    return edit_->text().toStdString();
}

void SingleField::setFieldText(calc::LoanField, std::string_view text)
{
    WindowFields::typeOver(edit_, QString::fromUtf8(text));
}

void SingleField::focusField(calc::LoanField)
{
    WindowFields::focusControl(edit_);
}

void SingleField::showMessage(std::string_view text)
{
    ModalBoxes::showMessage(form_, translations::calcText(text));
}

} // namespace window
