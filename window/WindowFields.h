#pragma once

#include "calc/UserInterface.h"

class QLineEdit;
class QString;
class QWidget;

namespace window {

// What the engine needs of a calculator window: its nine edit fields, found
// by their control names, and its message boxes.
class WindowFields : public calc::UserInterface {
public:
    explicit WindowFields(QWidget* form) : form_(form) {}

    std::string fieldText(calc::InputField field) const override;
    // Ctrl+Z in the field brings back the text it replaced.
    void setFieldText(calc::InputField field, std::string_view text) override;
    // A field on a tab page that is not showing first has its pages brought
    // forward, so that it can take the focus.
    void focusField(calc::InputField field) override;
    void showMessage(std::string_view text) override;

    // The same for any edit of a window: the text typed over, so that the
    // edit's undo history keeps what it replaced; the focus, its pages
    // brought forward first.
    static void typeOver(QLineEdit* edit, const QString& text);
    static void focusEdit(QLineEdit* edit);

private:
    QLineEdit* edit(calc::InputField field) const;

    QWidget* form_;
};

} // namespace window
