#pragma once

#include "calc/LoanField.h"
#include "calc/UserInterface.h"

#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QObject;
class QWidget;

namespace window {

// What the engine needs of a calculator window: the controls of the loan's
// fields, found by the object names the table of fields gives them, and its
// message boxes. A list, a date picker or a check box gives and takes its
// value in a loan file's text form ("years", "3", "2027-01-15", "true").
//
// Some pages of fields may be built only when first needed: until then their
// fields read as their defaults, and anything else done with one of them
// builds them first.
class WindowFields : public calc::UserInterface {
public:
    explicit WindowFields(QWidget* form) : form_(form) {}

    // What builds the pages of fields not built yet.
    void setPageBuilder(std::function<void()> buildPages) { buildPages_ = std::move(buildPages); }

    // A field's default in a loan file's text form, a date's today: what the
    // control of a page not built yet would hold.
    static std::string todaysDefault(calc::LoanField field);

    std::string fieldText(calc::LoanField field) const override;
    // Ctrl+Z in an edit brings back the text it replaced. A list, a picker
    // or a check box ignores a text that is none of its values.
    void setFieldText(calc::LoanField field, std::string_view text) override;
    // A field on a tab page that is not showing first has its pages brought
    // forward, so that it can take the focus.
    void focusField(calc::LoanField field) override;
    void showMessage(std::string_view text) override;
    // A value from the loan file the window shows, unchanged since, is named
    // by the file and its key ("loan.loan: tradeInOwed: ..."), as amortize
    // --load names it; a field of the deal by its caption, as calc names it.
    void showFieldMessage(std::string_view text, calc::LoanField field) override;
    // Where a field's value came from: the loan file's path when the field
    // still holds the file's value, otherwise empty.
    void setFileOfField(std::function<QString(calc::LoanField)> fileOfField)
    {
        fileOfField_ = std::move(fileOfField);
    }

    // The control of a field, its page built first. A window without it is
    // a fault of the program, which stops naming the control.
    QWidget* control(calc::LoanField field) const;
    // The control of a field, or none while its page is not built.
    QWidget* builtControl(calc::LoanField field) const;
    // Calls `changed` whenever the value of any field's control changes,
    // those of pages built later included.
    void watch(QObject* context, const std::function<void()>& changed);
    // A page of fields was just built: the fields not found before are
    // looked for again.
    void pageBuilt();
    // Tells the watchers of the fields that were just built on page.
    void fieldsBuilt(const QWidget& page) const;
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

    struct Watcher {
        QPointer<QObject> context;
        std::function<void()> changed;
    };

    QWidget* form_;
    std::function<QString(calc::LoanField)> fileOfField_;
    // Each field's control once looked for, null while its page is not
    // built: the window reads its fields often, and finding one by name
    // walks all of the window's widgets.
    mutable std::array<std::optional<QPointer<QWidget>>, calc::loanFieldCount> found_;
    std::function<void()> buildPages_;
    std::vector<Watcher> watchers_;
};

} // namespace window
