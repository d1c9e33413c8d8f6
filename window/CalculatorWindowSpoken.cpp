// The calculator window's tab order and the names a screen reader announces:
// of its inputs, its tabs and the summary's figures, with what each of those
// is.
#include "CalculatorWindow.h"
#include "Controls.h"
#include "FieldTips.h"
#include "LocaleFormats.h"
#include "calc/LoanFields.h"
#include "translations/CalcTexts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace window {

using calc::LoanField;

namespace {

// The figures of Totals that a summary figure may be taken for, as Totals
// shows them.
struct TotalsFigures {
    QString borrowed;
    QString payments;
    QString apr;
    QString allPayments;
    QString financeCharge;
    QString cashAtSigning;
    QString owedOnTradeIn;
    QString salesTax;
};

// A summary figure: what a screen reader calls it (its caption spelled
// right, before the figure itself, which a label gives only as its text),
// what it is, and where Totals shows the figure a buyer may be looking for
// in its place: the captions say what the figures were first meant to be,
// which is not always what a buyer takes them for.
struct SpokenFigure {
    const char* valueName;
    const char* name;
    const char* what;
    const char* elsewhere; // %1: the figure on Totals
    QString TotalsFigures::*onTotals;
};
constexpr SpokenFigure spokenFigures[] = {
    {"loanAmountValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Loan amount"),
     QT_TRANSLATE_NOOP("window::CalculatorWindow", "The vehicle's price as typed."),
     QT_TRANSLATE_NOOP("window::CalculatorWindow",
                       "What is borrowed, after the deal's additions and deductions, is on "
                       "Totals: %1."),
     &TotalsFigures::borrowed},
    {"loanTermValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Loan term"),
     QT_TRANSLATE_NOOP("window::CalculatorWindow", "The term as typed, in months."),
     QT_TRANSLATE_NOOP("window::CalculatorWindow",
                       "The number of payments, fewer with extra payments, is on Totals: %1."),
     &TotalsFigures::payments},
    {"interestRateValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Interest rate"),
     QT_TRANSLATE_NOOP("window::CalculatorWindow", "The yearly interest rate as typed."),
     QT_TRANSLATE_NOOP("window::CalculatorWindow",
                       "The contract's annual percentage rate, which counts the loan fee, is on "
                       "Totals: %1."),
     &TotalsFigures::apr},
    {"monthlyPaymentValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Monthly payment"),
     QT_TRANSLATE_NOOP("window::CalculatorWindow",
                       "The first month's payment, with any extra payment that falls in it."),
     QT_TRANSLATE_NOOP("window::CalculatorWindow", "All the payments together are on Totals: %1."),
     &TotalsFigures::allPayments},
    {"totalInterestValue",
     QT_TRANSLATE_NOOP("window::CalculatorWindow", "Total interest to be paid"),
     QT_TRANSLATE_NOOP("window::CalculatorWindow",
                       "The interest of every payment, extra payments counted."),
     QT_TRANSLATE_NOOP("window::CalculatorWindow",
                       "The contract's finance charge, the interest as scheduled plus the loan "
                       "fee, is on Totals: %1."),
     &TotalsFigures::financeCharge},
    {"totalPaymentValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Total payment"),
     QT_TRANSLATE_NOOP("window::CalculatorWindow",
                       "The loan amount as typed plus the total interest: not what is paid."),
     QT_TRANSLATE_NOOP("window::CalculatorWindow",
                       "All the payments, the amount borrowed plus interest, are on Totals: %1."),
     &TotalsFigures::allPayments},
    {"downPaymentValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Down payment"),
     QT_TRANSLATE_NOOP("window::CalculatorWindow",
                       "The cash paid towards the vehicle at signing, as typed."),
     QT_TRANSLATE_NOOP("window::CalculatorWindow",
                       "All the cash at signing, with the tax and fees paid then, is on Totals: "
                       "%1."),
     &TotalsFigures::cashAtSigning},
    {"tradeInValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Trade-in value"),
     QT_TRANSLATE_NOOP("window::CalculatorWindow",
                       "What the dealer pays for the vehicle you trade in, as typed."),
     QT_TRANSLATE_NOOP("window::CalculatorWindow",
                       "What is still owed on it, which is added to what is borrowed, is on "
                       "Totals: %1."),
     &TotalsFigures::owedOnTradeIn},
    {"salesTaxValue", QT_TRANSLATE_NOOP("window::CalculatorWindow", "Sales tax"),
     QT_TRANSLATE_NOOP("window::CalculatorWindow", "The sales tax rate as typed, in percent."),
     QT_TRANSLATE_NOOP("window::CalculatorWindow", "The sales tax as an amount is on Totals: %1."),
     &TotalsFigures::salesTax},
};

TotalsFigures totalsFigures(const calc::LoanTotals& totals, const calc::Deal& deal,
                            const calc::FormatSettings& settings)
{
    const auto money = [&settings](const calc::Money& amount) {
        return moneyText(amount, settings);
    };
    const QString notAvailable = QCoreApplication::translate("window::CalculatorWindow", "n/a");
    TotalsFigures figures{money(totals.amountFinanced),
                          countText(totals.end.payments, settings),
                          notAvailable,
                          money(totals.totalPaid),
                          notAvailable,
                          money(deal.cashAtSigning),
                          money(deal.tradeInOwed),
                          money(totals.salesTax)};
    if (const auto& box = deal.disclosure) {
        if (box->apr)
            figures.apr = rateText(*box->apr, settings);
        figures.financeCharge = money(box->financeCharge);
    }
    return figures;
}

// What a summary figure is, and once computed, where Totals has the figure
// it may be taken for.
QString summaryTip(const SpokenFigure& figure, const std::optional<TotalsFigures>& onTotals)
{
    const QString what = QCoreApplication::translate("window::CalculatorWindow", figure.what);
    if (!onTotals)
        return what;
    return what + u' ' +
           QCoreApplication::translate("window::CalculatorWindow", figure.elsewhere)
               .arg((*onTotals).*figure.onTotals);
}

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

// Each summary figure named for a screen reader with its value, and
// described as its tooltip describes it, at each computation.
void CalculatorWindow::describeSummary()
{
    std::optional<TotalsFigures> onTotals;
    if (totals_ && deal_)
        onTotals = totalsFigures(*totals_, *deal_, settings_);
    for (QLabel* value : summaryValues_)
        for (const SpokenFigure& figure : spokenFigures)
            if (value->objectName() == QLatin1String(figure.valueName)) {
                value->setAccessibleName(tr("%1: %2").arg(tr(figure.name), value->text()));
                describeControl(*value, summaryTip(figure, onTotals));
            }
}

} // namespace window
