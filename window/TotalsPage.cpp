#include "TotalsPage.h"

#include "Controls.h"
#include "GridCopy.h"
#include "LocaleFormats.h"
#include "OutOfDate.h"
#include "SingleField.h"
#include "YearTotalsModel.h"
#include "calc/InputChecks.h"
#include "calc/NumberFormat.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

namespace window {

namespace {

constexpr int pageWidth = 497;
constexpr int lineHeight = 14;
constexpr int captionLeft = 6;
constexpr int valueLeft = 146;
constexpr int valueWidth = 116;
// The figures take eight lines; the grid comes below them, one line lower
// while the note about deleted rows shows.
constexpr int figuresBottom = 4 + 8 * lineHeight;
constexpr int gridTop = figuresBottom + 2;

struct Figure {
    const char* caption;
    const char* valueName;
    QLabel* TotalsPage::*value;
};
constexpr Figure figures[] = {
    {QT_TRANSLATE_NOOP("window::TotalsPage", "Amount financed"), "amountFinancedValue",
     &TotalsPage::amountFinancedValue},
    {QT_TRANSLATE_NOOP("window::TotalsPage", "Sales tax"), "salesTaxAmountValue",
     &TotalsPage::salesTaxValue},
    {QT_TRANSLATE_NOOP("window::TotalsPage", "Payments"), "paymentCountValue",
     &TotalsPage::paymentCountValue},
    {QT_TRANSLATE_NOOP("window::TotalsPage", "Paid off"), "payoffValue", &TotalsPage::payoffValue},
    {QT_TRANSLATE_NOOP("window::TotalsPage", "All payments"), "totalPaidValue",
     &TotalsPage::totalPaidValue},
    {QT_TRANSLATE_NOOP("window::TotalsPage", "Total interest"), "totalInterestPaidValue",
     &TotalsPage::totalInterestValue},
    {QT_TRANSLATE_NOOP("window::TotalsPage", "Total cost of the vehicle"), "totalCostValue",
     &TotalsPage::totalCostValue},
    {QT_TRANSLATE_NOOP("window::TotalsPage", "Extra payments save"), "extrasSaveValue",
     &TotalsPage::extrasSaveValue},
};

// What each figure counts, in a few words, for its tooltip and a screen
// reader.
struct FigureCounts {
    const char* valueName;
    const char* counts;
};
constexpr FigureCounts figureCounts[] = {
    {"amountFinancedValue",
     QT_TRANSLATE_NOOP(
         "window::TotalsPage",
         "What is borrowed: the loan amount with its sales tax, less the down payment "
         "and the trade-in")},
    {"salesTaxAmountValue",
     QT_TRANSLATE_NOOP("window::TotalsPage", "The sales tax, borrowed with the loan amount")},
    {"paymentCountValue",
     QT_TRANSLATE_NOOP("window::TotalsPage", "How many monthly payments repay the loan")},
    {"payoffValue", QT_TRANSLATE_NOOP("window::TotalsPage", "The month of the last payment")},
    {"totalPaidValue",
     QT_TRANSLATE_NOOP("window::TotalsPage",
                       "Every payment made, extra payments included: the amount financed plus all "
                       "the interest")},
    {"totalInterestPaidValue",
     QT_TRANSLATE_NOOP("window::TotalsPage", "The interest in all the payments")},
    {"totalCostValue", QT_TRANSLATE_NOOP("window::TotalsPage",
                                         "The down payment, the trade-in and all the payments")},
    {"extrasSaveValue",
     QT_TRANSLATE_NOOP("window::TotalsPage",
                       "The interest and the months the extra payments save, against the same loan "
                       "without them")},
};

// A value beside its caption, in the window's regular font; what it shows
// never reads as markup.
QLabel* addValue(QWidget* parent, const char* name, QPoint at, int width)
{
    QLabel* value = addLabel(parent, QString(), at, formFont());
    value->setObjectName(QString::fromLatin1(name));
    value->setTextFormat(Qt::PlainText);
    value->resize(width, value->fontMetrics().height());
    return value;
}

} // namespace

TotalsPage::TotalsPage(const calc::FormatSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings), years_(new YearTotalsModel(settings, this))
{
    buildFigures();
    buildAffordability();
    buildYearGrid();
}

TotalsPage::~TotalsPage() = default;

void TotalsPage::buildFigures()
{
    int top = 4;
    for (const Figure& figure : figures) {
        addLabel(this, tr(figure.caption), {captionLeft, top});
        // The last figure has the page's whole width beside it.
        const bool last = &figure == std::end(figures) - 1;
        this->*figure.value = addValue(this, figure.valueName, {valueLeft, top},
                                       last ? pageWidth - valueLeft - 4 : valueWidth);
        top += lineHeight;
    }
    explainFigures();
    deletedRowsNote =
        addValue(this, "deletedRowsNote", {captionLeft, gridTop}, pageWidth - 2 * captionLeft);
    deletedRowsNote->setText(
        tr("Rows were deleted from the grid: these figures are still those of the computation."));
    deletedRowsNote->hide();
    extrasLeftOutNote =
        addValue(this, "extrasLeftOutNote", {captionLeft, gridTop}, pageWidth - 2 * captionLeft);
    extrasLeftOutNote->setText(tr("The amount found leaves out the extra payments: with them, "
                                  "the monthly payment is higher."));
    extrasLeftOutNote->hide();
}

// Each figure's value says what it counts; a line under them
// sets "All payments" apart from the Summary's "Total Payment".
void TotalsPage::explainFigures()
{
    for (const FigureCounts& figure : figureCounts) {
        auto* value = findChild<QLabel*>(QLatin1String(figure.valueName));
        const QString counts = tr(figure.counts);
        value->setToolTip(counts);
        value->setAccessibleDescription(counts);
    }
    summaryTotalNote =
        addValue(this, "summaryTotalNote", {captionLeft, gridTop}, pageWidth - 2 * captionLeft);
    summaryTotalNote->setText(tr("The Summary's \"Total Payment\" is the loan amount plus "
                                 "interest, not the amount financed."));
}

void TotalsPage::buildAffordability()
{
    auto* box = new QGroupBox(tr("What can I afford?"), this);
    box->setObjectName(QStringLiteral("affordabilityBox"));
    box->setFont(formFont(11, true));
    // Above the last figure, which has the page's whole width.
    box->setGeometry(266, 0, 227, 4 + 7 * lineHeight - 2);
    QLabel* budgetCaption = addLabel(box, tr("Monthly budget"), {8, 22});
    budgetEdit = addEdit(box, "budgetEdit", QString(), {104, 18, 66, 21});
    budgetEdit->setFont(formFont());
    budgetCaption->setBuddy(budgetEdit);
    findButton = addButton(box, "findButton", tr("Find"), {174, 17, 45, 23});
    addLabel(box, tr("Loan amount"), {8, 44});
    affordableAmountValue = addValue(box, "affordableAmountValue", {108, 44}, 111);
    addLabel(box, tr("Amount financed"), {8, 58});
    affordableFinancedValue = addValue(box, "affordableFinancedValue", {108, 58}, 111);
    useAmountButton = addButton(box, "useAmountButton", tr("Use this amount"), {8, 74, 110, 23});
    useAmountButton->setEnabled(false);
    connect(budgetEdit, &QLineEdit::returnPressed, findButton, &QPushButton::click);
}

void TotalsPage::buildYearGrid()
{
    yearGrid = new QTableView(this);
    yearGrid->setObjectName(QStringLiteral("yearGrid"));
    yearGrid->setAccessibleName(tr("Totals by year"));
    yearGrid->setModel(years_);
    yearGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    yearGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    yearGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    yearGrid->setWordWrap(false);
    yearGrid->verticalHeader()->hide();
    yearGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    yearGrid->verticalHeader()->setDefaultSectionSize(yearGrid->fontMetrics().height() + 4);
    // Room for the year, the number of payments and amounts in the millions.
    const int widths[] = {44, 64, 88, 88, 88, 88};
    for (int column = 0; column < int(std::size(widths)); ++column)
        yearGrid->setColumnWidth(column, widths[column]);
    yearGrid->horizontalHeader()->setStretchLastSection(true);
    new GridCopy(yearGrid);
    QWidget::setTabOrder(budgetEdit, findButton);
    QWidget::setTabOrder(findButton, useAmountButton);
    QWidget::setTabOrder(useAmountButton, yearGrid);
}

// The notes that show stack above the grid, which takes the room left.
void TotalsPage::placeYearGrid()
{
    int top = gridTop;
    for (QLabel* note : {summaryTotalNote, deletedRowsNote, extrasLeftOutNote}) {
        if (!note->isVisibleTo(this))
            continue;
        note->move(captionLeft, top);
        top += note->height() + 2;
    }
    yearGrid->setGeometry(0, top, pageWidth, std::max(0, height() - top));
}

void TotalsPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeYearGrid();
}

QString TotalsPage::money(long double amount) const
{
    return withCurrencySymbol(
        QString::fromStdString(calc::formatFloat(calc::picture::money, amount, settings_)),
        QLocale());
}

QString TotalsPage::count(std::int64_t number) const
{
    return QString::fromStdString(
        calc::formatFloat("#,0", static_cast<long double>(number), settings_));
}

QString TotalsPage::extrasSaving(const calc::LoanTotals& totals) const
{
    if (!totals.withoutExtras)
        return tr("cannot be told: without them the loan cannot be computed");
    if (totals.withoutExtras->payments == totals.end.payments && totals.interestSaved == 0)
        return tr("nothing");
    const std::int64_t months = totals.monthsSaved;
    const QString saving = months == 1 || months == -1 ? tr("%1 in interest and %2 month")
                                                       : tr("%1 in interest and %2 months");
    return saving.arg(money(totals.interestSaved), count(months));
}

void TotalsPage::showTotals(const calc::LoanTotals& totals)
{
    amountFinancedValue->setText(money(totals.amountFinanced));
    salesTaxValue->setText(money(totals.salesTax));
    paymentCountValue->setText(count(totals.end.payments));
    payoffValue->setText(QString::fromStdString(totals.end.payoffText));
    totalPaidValue->setText(money(totals.totalPaid));
    totalInterestValue->setText(money(totals.end.totalInterest));
    totalCostValue->setText(money(totals.totalCost));
    extrasSaveValue->setText(extrasSaving(totals));
    years_->setYears(totals.years);
    deletedRowsNote->hide();
    placeYearGrid();
}

void TotalsPage::noteDeletedRows()
{
    if (years_->rowCount() == 0 || deletedRowsNote->isVisibleTo(this))
        return;
    deletedRowsNote->show();
    placeYearGrid();
}

void TotalsPage::showOutOfDate(bool outOfDate)
{
    for (const Figure& figure : figures)
        greyOutOfDate(*(this->*figure.value), outOfDate);
    greyOutOfDate(*yearGrid, outOfDate);
}

std::optional<long double> TotalsPage::readBudget(QWidget* form)
{
    SingleField budget(budgetEdit, form);
    long double value = 0;
    // The field named does not matter: the budget is the only one there.
    if (!calc::checkFloatInput(budget, calc::LoanField::amount, settings_, value))
        return std::nullopt;
    return value;
}

void TotalsPage::showAffordability(const calc::Affordability& answer, bool leavesOutExtras)
{
    answer_ = answer;
    affordableAmountValue->setText(money(answer.loanAmount));
    affordableFinancedValue->setText(money(answer.amountFinanced));
    useAmountButton->setEnabled(true);
    extrasLeftOutNote->setVisible(leavesOutExtras);
    placeYearGrid();
}

void TotalsPage::clearAffordability()
{
    answer_.reset();
    affordableAmountValue->clear();
    affordableFinancedValue->clear();
    useAmountButton->setEnabled(false);
    extrasLeftOutNote->hide();
    placeYearGrid();
}

QString TotalsPage::affordableAmountText() const
{
    if (!answer_)
        return {};
    return QString::fromStdString(calc::formatFloat("0.00", answer_->loanAmount, settings_));
}

} // namespace window
