// The calculator window's tab order and the names a screen reader announces:
// of its inputs, its tabs and the summary's figures.
#include "CalculatorWindow.h"
#include "Controls.h"
#include "FieldTips.h"
#include "calc/LoanFields.h"
#include "translations/CalcTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace window {

using calc::LoanField;

namespace {

// What a screen reader calls a summary figure: its caption spelled right,
// before the figure itself, which a label gives only as its text.
struct SpokenFigure {
    const char* valueName;
    const char* name;
};
constexpr SpokenFigure spokenFigures[] = {
    {"loanAmountValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Loan amount")},
    {"loanTermValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Loan term")},
    {"interestRateValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Interest rate")},
    {"monthlyPaymentValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Monthly payment")},
    {"totalInterestValue",
     QT_TRANSLATE_NOOP("window::CalculatorWindow", "Total interest to be paid")},
    {"totalPaymentValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Total payment")},
    {"downPaymentValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Down payment")},
    {"tradeInValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Trade-in value")},
    {"salesTaxValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Sales tax")},
};

// What a screen reader calls each input: the caption beside it, spelled
// right and told apart from the other input its caption stands for.
struct SpokenField {
    LoanField field;
    const char* name;
};
constexpr SpokenField spokenFields[] = {
    {LoanField::amount, QT_TRANSLATE_NOOP("window::CalculatorWindow", "Loan Amount")},
    {LoanField::rate, QT_TRANSLATE_NOOP("window::CalculatorWindow", "Interest Rate")},
    {LoanField::term, QT_TRANSLATE_NOOP("window::CalculatorWindow", "Term")},
    {LoanField::termUnit, QT_TRANSLATE_NOOP("window::CalculatorWindow", "Term unit")},
    {LoanField::start, QT_TRANSLATE_NOOP("window::CalculatorWindow", "Start Date")},
    {LoanField::extraMonthly,
     QT_TRANSLATE_NOOP("window::CalculatorWindow", "Additional monthly payment")},
    {LoanField::extraYearly, QT_TRANSLATE_NOOP("window::CalculatorWindow", "Yearly extra payment")},
    {LoanField::extraMonth,
     QT_TRANSLATE_NOOP("window::CalculatorWindow", "Yearly extra payment month")},
    {LoanField::extraOnce, QT_TRANSLATE_NOOP("window::CalculatorWindow", "One-time extra payment")},
    {LoanField::extraOnceDate,
     QT_TRANSLATE_NOOP("window::CalculatorWindow", "One-time extra payment date")},
    {LoanField::down, QT_TRANSLATE_NOOP("window::CalculatorWindow", "Down Payment")},
    {LoanField::tradeIn, QT_TRANSLATE_NOOP("window::CalculatorWindow", "Trade-in Value")},
    {LoanField::tax, QT_TRANSLATE_NOOP("window::CalculatorWindow", "Sales Tax (%)")},
    {LoanField::rebate, QT_TRANSLATE_NOOP("window::CalculatorWindow", "Rebate")},
    {LoanField::tradeInOwed,
     QT_TRANSLATE_NOOP("window::CalculatorWindow", "Amount owed on the trade-in")},
    {LoanField::feesTaxable, QT_TRANSLATE_NOOP("window::CalculatorWindow", "Taxable fees")},
    {LoanField::fees, QT_TRANSLATE_NOOP("window::CalculatorWindow", "Other fees")},
    {LoanField::loanFee, QT_TRANSLATE_NOOP("window::CalculatorWindow", "Loan fee")},
    {LoanField::taxBase, QT_TRANSLATE_NOOP("window::CalculatorWindow", "Sales tax charged on")},
    {LoanField::payTaxAndFeesUpfront,
     QT_TRANSLATE_NOOP("window::CalculatorWindow", "Tax and fees paid at signing")},
};

const char* spokenName(LoanField field)
{
    for (const SpokenField& spoken : spokenFields)
        if (spoken.field == field)
            return spoken.name;
    qFatal("An input of the calculator window has no spoken name");
}

// The label of a page that shows the caption.
QLabel* captionLabel(const QWidget* page, const QString& caption)
{
    for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->text() == caption)
            return label;
    return nullptr;
}

} // namespace

void CalculatorWindow::orderTabStops()
{
    const auto field = [this](LoanField field) { return ui_.builtControl(field); };
    chainTabStops({computeButton_,
                   inputTabs_,
                   field(LoanField::amount),
                   field(LoanField::term),
                   field(LoanField::rate),
                   field(LoanField::start),
                   field(LoanField::termUnit),
                   control<QTabWidget>("extrasTabs"),
                   field(LoanField::extraMonthly),
                   field(LoanField::extraYearly),
                   field(LoanField::extraOnce),
                   field(LoanField::extraOnceDate),
                   field(LoanField::extraMonth),
                   field(LoanField::down),
                   field(LoanField::tradeIn),
                   field(LoanField::tax),
                   findChild<QTabWidget*>(QStringLiteral("chartTabs")),
                   field(LoanField::rebate),
                   field(LoanField::tradeInOwed),
                   field(LoanField::fees),
                   field(LoanField::feesTaxable),
                   field(LoanField::loanFee),
                   field(LoanField::payTaxAndFeesUpfront),
                   field(LoanField::taxBase),
                   compareButton_,
                   resultTabs_});
}

// What each input gets once built: its tooltip, what a screen reader
// announces (a name of its own after the caption beside it, which labels the
// first input of its row in the table of fields), and the default of a field
// the user picks rather than types.
void CalculatorWindow::setUpFields(const QWidget& within)
{
    for (const calc::LoanFieldRow& row : calc::loanFields()) {
        QWidget* control = ui_.builtControl(row.field);
        if (!control || !within.isAncestorOf(control))
            continue;
        FieldTips::apply(*control, row.field);
        QLabel* label = captionLabel(control->parentWidget(), translations::calcText(row.caption));
        if (label && !label->buddy())
            label->setBuddy(control);
        control->setAccessibleName(tr(spokenName(row.field)));
        setPickedDefault(row);
    }
}

// A page of inputs built after the window: its fields set up, then watched
// and put in the tab order.
void CalculatorWindow::setUpBuiltPage(QWidget& page)
{
    ui_.pageBuilt();
    setUpFields(page);
    ui_.fieldsBuilt(page);
    orderTabStops();
}

// Each tab and tab panel has a name a screen reader announces; the grid and
// the charts name themselves when built.
void CalculatorWindow::nameAllTabs()
{
    nameTabs(inputTabs_, tr("Loan inputs"), {tr("Main"), tr("Graph")});
    nameTabs(control<QTabWidget>("extrasTabs"), tr("Extras"),
             {tr("Additional payments"), tr("Miscellaneous"), tr("Deal")});
    nameTabs(resultTabs_, tr("Results"), {tr("Summary"), tr("Amortization"), tr("Totals")});
}

// A screen reader tells tabs and their panels apart by these names, which
// are unique in the window where the titles shown are not.
void CalculatorWindow::nameTabs(QTabWidget* tabs, const QString& name, const QStringList& pages)
{
    tabs->setAccessibleName(name);
    for (int page = 0; page < pages.size(); ++page) {
        tabs->tabBar()->setAccessibleTabName(page, pages[page]);
        tabs->widget(page)->setAccessibleName(tr("%1 panel").arg(pages[page]));
    }
}

void CalculatorWindow::nameSummaryValue(QLabel& value)
{
    for (const SpokenFigure& figure : spokenFigures)
        if (value.objectName() == QLatin1String(figure.valueName))
            value.setAccessibleName(tr("%1: %2").arg(tr(figure.name), value.text()));
}

} // namespace window
