#include "WindowFields.h"

#include "ModalBoxes.h"
#include "calc/LoanFields.h"
#include "translations/CalcTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>

namespace window {

namespace {

using calc::FieldKind;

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

QDate toQDate(const calc::Date& date)
{
    return {date.year, date.month, date.day};
}

calc::Date toDate(const QDate& date)
{
    return {date.year(), date.month(), date.day()};
}

void connectChange(QWidget& widget, QObject* context, const std::function<void()>& changed)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        QObject::connect(edit, &QLineEdit::textChanged, context, changed);
    else if (auto* list = qobject_cast<QComboBox*>(&widget))
        QObject::connect(list, &QComboBox::currentIndexChanged, context, changed);
    else if (auto* picker = qobject_cast<QDateEdit*>(&widget))
        QObject::connect(picker, &QDateEdit::dateChanged, context, changed);
    else if (auto* box = qobject_cast<QCheckBox*>(&widget))
        QObject::connect(box, &QCheckBox::toggled, context, changed);
}

// A field's control as the kind of control its field needs. A window with
// another kind is a fault of the program, which stops naming the control.
template <class Control> Control* ofKind(QWidget* control)
{
    auto* found = qobject_cast<Control*>(control);
    if (!found)
        qFatal("The calculator window's %s is no %s", qPrintable(control->objectName()),
               Control::staticMetaObject.className());
    return found;
}

// The list entry of a value: a month's number less one, a choice's place.
int listIndex(const calc::LoanFieldRow& row, std::string_view text)
{
    if (row.kind == FieldKind::month) {
        calc::LoanInputs scratch;
        if (!row.member.store(row, text, {}, scratch))
            return -1;
        return std::get<std::int32_t>(row.member.value(row, scratch)) - 1;
    }
    for (std::size_t i = 0; i < row.values.size(); ++i)
        if (row.values[i] == text)
            return static_cast<int>(i);
    return -1;
}

} // namespace

QWidget* WindowFields::builtControl(calc::LoanField field) const
{
    std::optional<QPointer<QWidget>>& found = found_[static_cast<std::size_t>(field)];
    if (!found) {
        const std::string_view name = calc::fieldRow(field).control;
        found = form_->findChild<QWidget*>(QString::fromUtf8(name.data(), name.size()));
    }
    return *found;
}

void WindowFields::pageBuilt()
{
    for (std::optional<QPointer<QWidget>>& found : found_)
        if (found && !*found)
            found.reset();
}

QWidget* WindowFields::control(calc::LoanField field) const
{
    QWidget* control = builtControl(field);
    if (!control && buildPages_) {
        buildPages_();
        control = builtControl(field);
    }
    if (!control) {
        const std::string_view name = calc::fieldRow(field).control;
        qFatal("The calculator window has no control %.*s", static_cast<int>(name.size()),
               name.data());
    }
    return control;
}

template <class Control> Control* WindowFields::controlAs(calc::LoanField field) const
{
    return ofKind<Control>(control(field));
}

std::string WindowFields::todaysDefault(calc::LoanField field)
{
    return calc::defaultText(calc::fieldRow(field), toDate(QDate::currentDate()));
}

std::string WindowFields::fieldText(calc::LoanField field) const
{
    const calc::LoanFieldRow& row = calc::fieldRow(field);
    QWidget* widget = builtControl(field);
    if (!widget && buildPages_)
        return todaysDefault(field);
    if (!widget)
        widget = control(field);
    switch (row.kind) {
    case FieldKind::month:
        return std::to_string(ofKind<QComboBox>(widget)->currentIndex() + 1);
    case FieldKind::choice:
        return std::string(row.values[static_cast<std::size_t>(
            std::max(ofKind<QComboBox>(widget)->currentIndex(), 0))]);
    case FieldKind::date:
        return calc::isoDateText(toDate(ofKind<QDateEdit>(widget)->date()));
    case FieldKind::flag:
        return ofKind<QCheckBox>(widget)->isChecked() ? "true" : "false";
    default:
        return ofKind<QLineEdit>(widget)->text().toStdString();
    }
}

void WindowFields::setFieldText(calc::LoanField field, std::string_view text)
{
    const calc::LoanFieldRow& row = calc::fieldRow(field);
    switch (row.kind) {
    case FieldKind::month:
    case FieldKind::choice:
        if (const int index = listIndex(row, text); index >= 0)
            controlAs<QComboBox>(field)->setCurrentIndex(index);
        return;
    case FieldKind::date:
        if (const auto date = calc::readIsoDate(text))
            controlAs<QDateEdit>(field)->setDate(toQDate(*date));
        return;
    case FieldKind::flag:
        if (text == "true" || text == "false")
            controlAs<QCheckBox>(field)->setChecked(text == "true");
        return;
    default:
        typeOver(controlAs<QLineEdit>(field), QString::fromUtf8(text.data(), text.size()));
    }
}

void WindowFields::focusField(calc::LoanField field)
{
    focusControl(control(field));
}

void WindowFields::watch(QObject* context, const std::function<void()>& changed)
{
    watchers_.push_back({context, changed});
    for (const calc::LoanFieldRow& row : calc::loanFields())
        if (QWidget* widget = builtControl(row.field))
            connectChange(*widget, context, changed);
}

void WindowFields::fieldsBuilt(const QWidget& page) const
{
    for (const calc::LoanFieldRow& row : calc::loanFields())
        if (QWidget* widget = builtControl(row.field); widget && page.isAncestorOf(widget))
            for (const Watcher& watcher : watchers_)
                if (watcher.context)
                    connectChange(*widget, watcher.context, watcher.changed);
}

std::optional<QString> WindowFields::cannotShow(calc::LoanField field, std::string_view text) const
{
    const calc::LoanFieldRow& row = calc::fieldRow(field);
    const auto date = row.kind == FieldKind::date ? calc::readIsoDate(text) : std::nullopt;
    if (!date)
        return std::nullopt;
    const auto* picker = controlAs<QDateEdit>(field);
    if (toQDate(*date) >= picker->minimumDate() && toQDate(*date) <= picker->maximumDate())
        return std::nullopt;
    return QCoreApplication::translate("window::WindowFields",
                                       "\"%1\" lies outside the dates the window shows, %2 to %3")
        .arg(QString::fromUtf8(row.key.data(), row.key.size()),
             picker->minimumDate().toString(Qt::ISODate),
             picker->maximumDate().toString(Qt::ISODate));
}

void WindowFields::typeOver(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->insert(text);
}

void WindowFields::focusControl(QWidget* control)
{
    bringPagesForward(control);
    control->setFocus(Qt::OtherFocusReason);
}

void WindowFields::showMessage(std::string_view text)
{
    ModalBoxes::showMessage(form_, translations::calcText(text));
}

void WindowFields::showFieldMessage(std::string_view text, calc::LoanField field)
{
    const calc::LoanFieldRow& row = calc::fieldRow(field);
    const QString file = fileOfField_ ? fileOfField_(field) : QString();
    if (!file.isEmpty()) {
        ModalBoxes::showMessage(form_, QStringLiteral("%1: %2: %3")
                                           .arg(QDir::toNativeSeparators(file),
                                                QString::fromUtf8(row.key.data(), row.key.size()),
                                                translations::calcText(text)));
        return;
    }
    if (!calc::isDealField(field)) {
        showMessage(text);
        return;
    }
    ModalBoxes::showMessage(form_,
                            QStringLiteral("%1 (%2)").arg(translations::calcText(text),
                                                          translations::calcText(row.caption)));
}

} // namespace window
