#include "TotalsPage.h"

#include "Controls.h"
#include "DisclosureBox.h"
#include "GridCopy.h"
#include "LocaleFormats.h"
#include "OutOfDate.h"
#include "SingleField.h"
#include "YearTotalsModel.h"
#include "calc/DealLines.h"
#include "calc/InputChecks.h"
#include "calc/LoanFields.h"
#include "calc/NumberFormat.h"
#include "calc/OfferFigures.h"
#include "translations/CalcTexts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <string>
#include <variant>

namespace window {

namespace {

// The narrowest the page gets before it scrolls sideways: the tab's width
// at the window's design size, less a vertical scroll bar.
constexpr int narrowestWidth = 483;
constexpr int lineHeight = 14;
constexpr int captionLeft = 6;
constexpr int valueLeft = 146;
constexpr int valueWidth = 100;
constexpr QSize affordabilitySize(227, 4 + 7 * lineHeight - 2);
// The figures take eight lines; the notes, the deal and the grid come below
// them.
constexpr int figuresBottom = 4 + 8 * lineHeight;
constexpr int notesTop = figuresBottom + 2;
// The by-year grid shows every year of a seven-year loan, which may touch
// eight calendar years.
constexpr int yearsShown = 8;
constexpr int gap = 4;
// Where a figure's value ends, before the affordability box at the page's
// narrowest: where a long caption pushes the values right, they keep the
// room of an amount of a million.
constexpr int valueRight = narrowestWidth - 2 * gap - affordabilitySize.width();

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
         "What is borrowed: the price less the rebate, the down payment and the trade-in, plus "
         "what is owed on the trade-in and the tax and fees not paid at signing")},
    {"salesTaxAmountValue",
     QT_TRANSLATE_NOOP("window::TotalsPage",
                       "The sales tax, borrowed with the loan unless paid at signing")},
    {"paymentCountValue",
     QT_TRANSLATE_NOOP("window::TotalsPage", "How many monthly payments repay the loan")},
    {"payoffValue", QT_TRANSLATE_NOOP("window::TotalsPage", "The month of the last payment")},
    {"totalPaidValue",
     QT_TRANSLATE_NOOP(
         "window::TotalsPage",
         "Every payment made, extra payments included: the amount financed plus all the interest")},
    {"totalInterestPaidValue",
     QT_TRANSLATE_NOOP("window::TotalsPage", "The interest in all the payments")},
    {"totalCostValue",
     QT_TRANSLATE_NOOP("window::TotalsPage",
                       "What is paid at signing, the trade-in's equity and all the payments")},
    {"extrasSaveValue",
     QT_TRANSLATE_NOOP("window::TotalsPage", "The interest and the months the extra payments save, "
                                             "against the same loan without them")},
};

// The deal's captions as calc gives them and the texts of its two choices,
// listed for the translators.
[[maybe_unused]] constexpr const char* dealTexts[] = {
    QT_TRANSLATE_NOOP("window::TotalsPage", "Price"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Rebate"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Trade-in value"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Owed on the trade-in"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Tax base"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Taxable amount"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Sales tax"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Taxable fees"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Other fees"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Loan fee"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Tax and fees"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Out-the-door price"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Cash at signing"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Amount financed"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Total cost"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "financed"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "paid at signing"),
};

QString translated(std::string_view text)
{
    return QCoreApplication::translate("window::TotalsPage", std::string(text).c_str());
}

// The tax base as the Deal page's list shows it.
QString taxBaseItem(std::string_view fileText)
{
    const calc::LoanFieldRow& row = calc::fieldRow(calc::LoanField::taxBase);
    for (std::size_t i = 0; i < row.values.size(); ++i)
        if (row.values[i] == fileText)
            return translations::calcText(row.items[i]);
    return translations::calcText(fileText);
}

// A widget's height at a width: its layout's answer, or its size hint's.
int heightAt(const QWidget& widget, int width)
{
    const int height = widget.heightForWidth(width);
    return height >= 0 ? height : widget.sizeHint().height();
}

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
    buildDeal();
    buildYearGrid();
    for (QLabel* note : {summaryTotalNote, deletedRowsNote, extrasLeftOutNote})
        note->setWordWrap(true);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumWidth(std::max({narrowestWidth, dealBox->minimumSizeHint().width(),
                              disclosureBox->minimumSizeHint().width()}));
}

TotalsPage::~TotalsPage() = default;

void TotalsPage::buildFigures()
{
    int top = 4;
    valueLeft_ = valueLeft;
    for (const Figure& figure : figures) {
        const QLabel* caption = addLabel(this, tr(figure.caption), {captionLeft, top});
        valueLeft_ = std::max(valueLeft_, captionLeft + caption->width() + 8);
        top += lineHeight;
    }
    top = 4;
    for (const Figure& figure : figures) {
        // The last figure has the page's whole width beside it.
        this->*figure.value = addValue(this, figure.valueName, {valueLeft_, top},
                                       std::min(valueWidth, valueRight - valueLeft_));
        top += lineHeight;
    }
    explainFigures();
    deletedRowsNote = addValue(this, "deletedRowsNote", {captionLeft, notesTop}, valueWidth);
    deletedRowsNote->setText(
        tr("Rows were deleted from the grid: these figures are still those of the computation."));
    deletedRowsNote->hide();
    extrasLeftOutNote = addValue(this, "extrasLeftOutNote", {captionLeft, notesTop}, valueWidth);
    extrasLeftOutNote->setText(tr("The amount found leaves out the extra payments: with them, the "
                                  "monthly payment is higher."));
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
    summaryTotalNote = addValue(this, "summaryTotalNote", {captionLeft, notesTop}, valueWidth);
    summaryTotalNote->setText(tr("The Summary's \"Total Payment\" is the loan amount plus "
                                 "interest, not the amount financed."));
}

void TotalsPage::buildAffordability()
{
    auto* box = new QGroupBox(tr("What can I afford?"), this);
    affordabilityBox = box;
    box->setObjectName(QStringLiteral("affordabilityBox"));
    box->setFont(formFont(11, true));
    // At the page's right edge, above the last figure, which has the page's
    // whole width.
    box->resize(affordabilitySize);
    QLabel* budgetCaption = addLabel(box, tr("Monthly budget"), {8, 22});
    budgetEdit = addEdit(box, "budgetEdit", QString(), {104, 18, 66, 21});
    budgetEdit->setFont(formFont());
    budgetCaption->setBuddy(budgetEdit);
    findButton = addButton(box, "findButton", tr("Find"), {174, 17, 45, 23});
    // The answer's values past the wider of their captions.
    const QLabel* amountCaption = addLabel(box, tr("Loan amount"), {8, 44});
    const QLabel* financedCaption = addLabel(box, tr("Amount financed"), {8, 58});
    const int answerLeft =
        std::max({108, 8 + amountCaption->width() + 6, 8 + financedCaption->width() + 6});
    const int answerWidth = affordabilitySize.width() - 8 - answerLeft;
    affordableAmountValue = addValue(box, "affordableAmountValue", {answerLeft, 44}, answerWidth);
    affordableFinancedValue =
        addValue(box, "affordableFinancedValue", {answerLeft, 58}, answerWidth);
    useAmountButton = addButton(box, "useAmountButton", tr("Use this amount"), {8, 74, 110, 23});
    useAmountButton->setEnabled(false);
    connect(budgetEdit, &QLineEdit::returnPressed, findButton, &QPushButton::click);
}

// The deal's lines in two columns, in the order a dealer's worksheet has
// them, and the contract's box below them.
void TotalsPage::buildDeal()
{
    dealBox = new QGroupBox(tr("The deal"), this);
    dealBox->setObjectName(QStringLiteral("dealBox"));
    dealBox->setFont(formFont(11, true));
    auto* grid = new QGridLayout(dealBox);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(0);
    const auto lines = calc::dealLines(calc::Deal{});
    const int rows = int(lines.size() + 1) / 2;
    for (int line = 0; line < int(lines.size()); ++line) {
        const QString caption = translated(lines[static_cast<std::size_t>(line)].caption);
        QLabel* captionLabel = addLabel(dealBox, caption, {0, 0});
        QLabel* value = addValue(dealBox, "dealValue", {0, 0}, valueWidth);
        value->setAccessibleName(caption);
        captionLabel->setBuddy(value);
        const int column = 3 * (line / rows);
        grid->addWidget(captionLabel, line % rows, column);
        grid->addWidget(value, line % rows, column + 1);
        dealValues.push_back(value);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 8);
    grid->setColumnStretch(4, 1);
    disclosureBox = new DisclosureBox(this);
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

int TotalsPage::yearGridHeight() const
{
    return yearGrid->horizontalHeader()->sizeHint().height() +
           yearsShown * yearGrid->verticalHeader()->defaultSectionSize() +
           2 * yearGrid->frameWidth();
}

// The grid keeps its height whatever notes show: they take their room from
// it, so that the page does not change height under the user. Only the note
// on the Summary's total always shows.
int TotalsPage::heightForWidth(int width) const
{
    const int notes = summaryTotalNote->heightForWidth(width - 2 * captionLeft) + 2;
    return notesTop + notes + heightAt(*dealBox, width) + gap + heightAt(*disclosureBox, width) +
           gap + yearGridHeight();
}

void TotalsPage::placeContents()
{
    const int width = this->width();
    affordabilityBox->move(width - gap - affordabilitySize.width(), 0);
    extrasSaveValue->resize(width - valueLeft_ - gap, extrasSaveValue->height());
    int top = notesTop;
    for (QLabel* note : {summaryTotalNote, deletedRowsNote, extrasLeftOutNote}) {
        if (!note->isVisibleTo(this))
            continue;
        const int noteWidth = width - 2 * captionLeft;
        note->setGeometry(captionLeft, top, noteWidth, note->heightForWidth(noteWidth));
        top += note->height() + 2;
    }
    dealBox->setGeometry(0, top, width, heightAt(*dealBox, width));
    top += dealBox->height() + gap;
    disclosureBox->setGeometry(0, top, width, heightAt(*disclosureBox, width));
    top += disclosureBox->height() + gap;
    yearGrid->setGeometry(0, top, width, std::max(0, height() - top));
}

void TotalsPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeContents();
}

QString TotalsPage::money(const calc::Money& amount) const
{
    return moneyText(amount, settings_);
}

QString TotalsPage::count(std::int64_t number) const
{
    return QString::fromStdString(
        calc::formatFloat("#,0", static_cast<long double>(number), settings_));
}

QString TotalsPage::rate(long double percent) const
{
    return QString::fromStdString(calc::figureText(calc::FigureKind::rate, percent, settings_));
}

QString TotalsPage::extrasSaving(const calc::LoanTotals& totals) const
{
    if (!totals.withoutExtras)
        return tr("cannot be told: without them the loan cannot be computed");
    if (totals.withoutExtras->payments == totals.end.payments &&
        totals.interestSaved == calc::Cents{0})
        return tr("nothing");
    const std::int64_t months = totals.monthsSaved;
    const QString saving = months == 1 || months == -1 ? tr("%1 in interest and %2 month")
                                                       : tr("%1 in interest and %2 months");
    return saving.arg(money(totals.interestSaved), count(months));
}

void TotalsPage::showTotals(const calc::LoanTotals& totals, const calc::Deal& deal)
{
    showDeal(deal);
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
    placeContents();
}

// A figure the deal does not have (the box of a loan that cannot be computed
// without its extra payments, an APR no rate gives) reads "n/a".
void TotalsPage::showDeal(const calc::Deal& deal)
{
    struct LineText {
        const TotalsPage& page;
        QString operator()(const calc::Money& amount) const { return page.money(amount); }
        // The tax base as the list shows it; who pays the tax and fees.
        QString operator()(std::string_view text) const
        {
            return calc::taxBaseFromText(text) ? taxBaseItem(text) : translated(text);
        }
    };
    const auto lines = calc::dealLines(deal);
    for (std::size_t line = 0; line < lines.size(); ++line)
        dealValues[line]->setText(std::visit(LineText{*this}, lines[line].value));
    std::array<QString, 4> box;
    box.fill(tr("n/a"));
    if (deal.disclosure) {
        const auto columns = calc::boxColumns(*deal.disclosure);
        for (std::size_t cell = 0; cell < columns.size(); ++cell)
            if (const auto& figure = columns[cell].figure)
                box[cell] = columns[cell].isRate ? rate(*figure) : moneyText(*figure, settings_);
    }
    disclosureBox->showFigures(box);
}

void TotalsPage::noteDeletedRows()
{
    if (years_->rowCount() == 0 || deletedRowsNote->isVisibleTo(this))
        return;
    deletedRowsNote->show();
    placeContents();
}

void TotalsPage::showOutOfDate(bool outOfDate)
{
    for (const Figure& figure : figures)
        greyOutOfDate(*(this->*figure.value), outOfDate);
    greyOutOfDate(*yearGrid, outOfDate);
    for (QLabel* value : dealValues)
        greyOutOfDate(*value, outOfDate);
    disclosureBox->showOutOfDate(outOfDate);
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
    affordableAmountValue->setText(moneyText(answer.loanAmount, settings_));
    affordableFinancedValue->setText(money(calc::centsOf(answer.amountFinanced)));
    useAmountButton->setEnabled(true);
    extrasLeftOutNote->setVisible(leavesOutExtras);
    placeContents();
}

void TotalsPage::clearAffordability()
{
    answer_.reset();
    affordableAmountValue->clear();
    affordableFinancedValue->clear();
    useAmountButton->setEnabled(false);
    extrasLeftOutNote->hide();
    placeContents();
}

QString TotalsPage::affordableAmountText() const
{
    if (!answer_)
        return {};
    return QString::fromStdString(calc::formatFloat("0.00", answer_->loanAmount, settings_));
}

} // namespace window
