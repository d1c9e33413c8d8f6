#include "WindowFields.h"

#include "ModalBoxes.h"

#include <QLineEdit>
#include <QTabWidget>

namespace window {

namespace {

// Makes every tab page that holds the widget the current page of its tabs.
void bringPagesForward(QWidget* widget)
{
    for (QWidget* page = widget; page->parentWidget(); page = page->parentWidget()) {
        // A page's parent is the tab widget's page stack.
        QWidget* stack = page->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
            tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
}

} // namespace

QLineEdit* WindowFields::edit(calc::InputField field) const
{
    return form_->findChild<QLineEdit*>(QString::fromUtf8(calc::controlName(field)));
}

std::string WindowFields::fieldText(calc::InputField field) const
{
    return edit(field)->text().toStdString();
}

void WindowFields::setFieldText(calc::InputField field, std::string_view text)
{
    typeOver(edit(field), QString::fromUtf8(text));
}

void WindowFields::focusField(calc::InputField field)
{
    focusEdit(edit(field));
}

void WindowFields::typeOver(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->insert(text);
}

void WindowFields::focusEdit(QLineEdit* edit)
{
    bringPagesForward(edit);
    edit->setFocus(Qt::OtherFocusReason);
}

void WindowFields::showMessage(std::string_view text)
{
    ModalBoxes::showMessage(form_, QString::fromUtf8(text));
}

} // namespace window
