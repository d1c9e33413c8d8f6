#pragma once

#include "calc/UserInterface.h"

#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QObject;
class QWidget;

namespace window {

// What the engine needs of a calculator window: the controls of the loan's
// fields, found by the object names the table of fields gives them, and its
// message boxes. A list, a date picker or a check box gives and takes its
// value in a loan file's text form ("years", "3", "2027-01-15", "true").
class WindowFields : public calc::UserInterface {
public:
    explicit WindowFields(QWidget* form) : form_(form) {}

    std::string fieldText(calc::LoanField field) const override;
    // Ctrl+Z in an edit brings back the text it replaced. A list, a picker
    // or a check box ignores a text that is none of its values.
    void setFieldText(calc::LoanField field, std::string_view text) override;
    // A field on a tab page that is not showing first has its pages brought
    // forward, so that it can take the focus.
    void focusField(calc::LoanField field) override;
    void showMessage(std::string_view text) override;

    // The control of a field. A window without it is a fault of the
    // program, which stops naming the control.
    QWidget* control(calc::LoanField field) const;
    // Calls `changed` whenever the value of any field's control changes.
    void watch(QObject* context, const std::function<void()>& changed) const;
    // Why the window cannot show a field's value (a date beyond what its
    // picker holds), if it cannot.
    std::optional<QString> cannotShow(calc::LoanField field, std::string_view text) const;

    // The same for any edit of a window: the text typed over, so that the
    // edit's undo history keeps what it replaced; the focus, its pages
    // brought forward first.
    static void typeOver(QLineEdit* edit, const QString& text);
    static void focusControl(QWidget* control);

private:
    template <class Control> Control* controlAs(calc::LoanField field) const;

    QWidget* form_;
};

} // namespace window
