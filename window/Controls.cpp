#include "Controls.h"

#include "CaptionedList.h"
#include "LocaleFormats.h"
#include "calc/LoanFields.h"
#include "translations/CalcTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace window {

namespace {

template <typename Control>
Control* place(Control* control, const char* name, const QRect& geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

QString text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const char* nameOf(calc::LoanField field)
{
    // The table's names are literals, so they end in a null.
    return calc::fieldRow(field).control.data();
}

} // namespace

QFont formFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* addLabel(QWidget* parent, const QString& text, QPoint at, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

QLineEdit* addEdit(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    return place(new QLineEdit(text, parent), name, geometry);
}

QComboBox* addList(QWidget* parent, const char* name, const QStringList& items,
                   const QRect& geometry)
{
    auto* list = place(new CaptionedList(parent), name, geometry);
    list->addItems(items);
    return list;
}

QDateEdit* addDatePicker(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* picker = place(new QDateEdit(parent), name, geometry);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(datePickerFormat(QLocale()));
    return picker;
}

QLineEdit* addFieldEdit(QWidget* parent, calc::LoanField field, const QRect& geometry)
{
    return addEdit(parent, nameOf(field), text(calc::fieldRow(field).defaultText), geometry);
}

QComboBox* addFieldList(QWidget* parent, calc::LoanField field, const QRect& geometry)
{
    QStringList items;
    for (const std::string_view item : calc::fieldRow(field).items)
        items << translations::calcText(item);
    return addList(parent, nameOf(field), items, geometry);
}

QDateEdit* addFieldDatePicker(QWidget* parent, calc::LoanField field, const QRect& geometry)
{
    return addDatePicker(parent, nameOf(field), geometry);
}

QCheckBox* addFieldCheckBox(QWidget* parent, calc::LoanField field, const QString& text,
                            const QRect& geometry)
{
    auto* box = place(new QCheckBox(text, parent), nameOf(field), geometry);
    box->setChecked(calc::fieldRow(field).defaultText == "true");
    return box;
}

QLabel* addFieldCaption(QWidget* parent, calc::LoanField field, QPoint at)
{
    return addLabel(parent, translations::calcText(calc::fieldRow(field).caption), at);
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& text,
                       const QRect& geometry, bool bold)
{
    auto* button = place(new QPushButton(text, parent), name, geometry);
    if (bold)
        button->setFont(formFont(11, true));
    // Enter on a focused button presses it, as Space does.
    button->setAutoDefault(true);
    return button;
}

QFrame* addPanel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* panel = place(new QFrame(parent), name, geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

QTabWidget* addTabs(QWidget* parent, const char* name, const QRect& geometry, TabStyle style)
{
    auto* tabs = place(new QTabWidget(parent), name, geometry);
    tabs->setDocumentMode(style == TabStyle::flatButtons);
    return tabs;
}

QWidget* addPage(QTabWidget* tabs, const char* name, const QString& title)
{
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    tabs->addTab(page, title);
    return page;
}

QString wrappedTip(const QString& sentence)
{
    return QStringLiteral("<qt>%1</qt>").arg(sentence.toHtmlEscaped());
}

void describeControl(QWidget& control, const QString& sentence)
{
    control.setToolTip(wrappedTip(sentence));
    control.setAccessibleDescription(sentence);
}

void chainTabStops(std::initializer_list<QWidget*> order)
{
    QWidget* previous = nullptr;
    for (QWidget* next : order) {
        if (!next)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace window
