#pragma once

#include "calc/UserInterface.h"

class QLineEdit;
class QWidget;

namespace window {

// One edit of a window that is none of the loan's nine fields, offered to
// the engine's input checks so that it is read and refused exactly as they
// are: whatever field the engine names, it is this one.
class SingleField : public calc::UserInterface {
public:
    // Messages show over form.
    SingleField(QLineEdit* edit, QWidget* form) : edit_(edit), form_(form) {}

    std::string fieldText(calc::LoanField field) const override;
    void setFieldText(calc::LoanField field, std::string_view text) override;
    void focusField(calc::LoanField field) override;
    void showMessage(std::string_view text) override;

private:
    QLineEdit* edit_;
    QWidget* form_;
};

} // namespace window
