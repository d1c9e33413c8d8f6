#include "TotalsPage.h"

#include "Controls.h"
#include "DisclosureBox.h"
#include "FigureLabel.h"
#include "GridCopy.h"
#include "LocaleFormats.h"
#include "OutOfDate.h"
#include "SingleField.h"
#include "YearTotalsModel.h"
#include "calc/DealLines.h"
#include "calc/InputChecks.h"
#include "calc/LoanFields.h"
#include "calc/NumberFormat.h"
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
// Each figure's line is this far below the one before it; the affordability box's height and the
// notes' top are counted in these lines.
constexpr int lineHeight = 14;
constexpr int captionLeft = 6;
constexpr int valueLeft = 146;
constexpr int valueWidth = 100;
// 227 wide and 4 + 98 - 2 = 100 high. That ends two pixels above the last figure, whose line
// starts at 4 + 7 * 14 = 102.
constexpr QSize affordabilitySize(227, 4 + 7 * lineHeight - 2);
// The figures take eight lines; the notes, the deal and the grid come below
// them.
constexpr int figuresBottom = 4 + 8 * lineHeight;
// 4 + 8 * 14 + 2 = 118: the first visible note starts here, two pixels below the last figure.
constexpr int notesTop = figuresBottom + 2;
// The by-year grid shows every year of a seven-year loan, which may touch
// eight calendar years.
constexpr int yearsShown = 8;
// The space between the stacked boxes, and between the affordability box and the page's right
// edge.
constexpr int gap = 4;
// Where a figure's value ends, before the affordability box at the page's
// narrowest: where a long caption pushes the values right, they keep the
// room of an amount of a million.
constexpr int valueRight = narrowestWidth - 2 * gap - affordabilitySize.width();

// A figure at the top of the page: its caption, its value's name, and what
// it counts, in a few words, for its tooltip and a screen reader.
struct Figure {
    // The source text, marked but not translated; tr() translates it where it is used. It serves
    // as both the label's text and the figure's caption.
    const char* caption;
    // Set as the value label's object name.
    const char* valueName;
    const char* counts;
};
// The order here is the order of the values in showTotals. The count must equal figureCount, which
// buildFigures checks at compile time.
constexpr Figure figures[] = {
    {QT_TRANSLATE_NOOP("window::TotalsPage", "Amount borrowed"), "amountBorrowedValue",
     QT_TRANSLATE_NOOP("window::TotalsPage",
                       "What the loan lends: the price less the rebate, the down payment and the "
                       "trade-in, plus what is owed on the trade-in and the tax and fees not paid "
                       "at signing.")},
    {QT_TRANSLATE_NOOP("window::TotalsPage", "Sales tax"), "salesTaxAmountValue",
     QT_TRANSLATE_NOOP("window::TotalsPage",
                       "The sales tax, borrowed with the loan unless paid at signing")},
    {QT_TRANSLATE_NOOP("window::TotalsPage", "Payments"), "paymentCountValue",
     QT_TRANSLATE_NOOP("window::TotalsPage", "How many monthly payments repay the loan")},
    {QT_TRANSLATE_NOOP("window::TotalsPage", "Paid off"), "payoffValue",
     QT_TRANSLATE_NOOP("window::TotalsPage", "The month of the last payment")},
    {QT_TRANSLATE_NOOP("window::TotalsPage", "All payments"), "totalPaidValue",
     QT_TRANSLATE_NOOP(
         "window::TotalsPage",
         "Every payment made, extra payments included: the amount borrowed plus all the interest")},
    {QT_TRANSLATE_NOOP("window::TotalsPage", "Total interest"), "totalInterestPaidValue",
     QT_TRANSLATE_NOOP("window::TotalsPage", "The interest in all the payments")},
    {QT_TRANSLATE_NOOP("window::TotalsPage", "Total cost of the vehicle"), "totalCostValue",
     QT_TRANSLATE_NOOP("window::TotalsPage",
                       "What is paid at signing, the trade-in's equity and all the payments")},
    {QT_TRANSLATE_NOOP("window::TotalsPage", "Extra payments save"), "extrasSaveValue",
     QT_TRANSLATE_NOOP("window::TotalsPage", "The interest and the months the extra payments save, "
                                             "against the same loan without them")},
};

// The worksheet's captions and meanings as calc gives them and the texts of
// its two choices, listed for the translators.
[[maybe_unused]] constexpr const char* worksheetTexts[] = {
    QT_TRANSLATE_NOOP("window::TotalsPage", "Price"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "The vehicle's price, as typed in \"Loan Amount\"."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Rebate"),
    QT_TRANSLATE_NOOP("window::TotalsPage",
                      "The cash incentive of the maker or the dealer, taken off the price."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Trade-in value"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "What the dealer pays for the vehicle you trade in."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Owed on the trade-in"),
    QT_TRANSLATE_NOOP("window::TotalsPage",
                      "What is still owed on the trade-in's own loan, paid off with this one."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Tax base"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "What the sales tax is charged on."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Taxable amount"),
    QT_TRANSLATE_NOOP("window::TotalsPage",
                      "The price less what the tax base takes off, plus the taxable fees."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Sales tax"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "The taxable amount times the sales tax rate."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Taxable fees"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Documentation and other fees that bear sales tax."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Other fees"),
    QT_TRANSLATE_NOOP("window::TotalsPage",
                      "Title, registration and other fees without sales tax."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Loan fee"),
    QT_TRANSLATE_NOOP("window::TotalsPage",
                      "The lender's fee for making the loan: a finance charge paid in advance."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Tax and fees"),
    QT_TRANSLATE_NOOP(
        "window::TotalsPage",
        "Whether the sales tax, the fees and the loan fee are borrowed or paid at signing."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Out-the-door price"),
    QT_TRANSLATE_NOOP("window::TotalsPage",
                      "The price less the rebate, plus the sales tax and the fees."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Cash at signing"),
    QT_TRANSLATE_NOOP("window::TotalsPage",
                      "The down payment, with the tax and fees when they are paid at signing."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Total cost"),
    QT_TRANSLATE_NOOP("window::TotalsPage",
                      "Cash at signing, the trade-in's equity and all the payments."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Prepaid finance charge"),
    QT_TRANSLATE_NOOP("window::TotalsPage",
                      "The loan fee, which the contract counts as a finance charge paid in "
                      "advance rather than as credit given: taken off the amount borrowed."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "Amount financed"),
    QT_TRANSLATE_NOOP("window::TotalsPage",
                      "The amount borrowed less the prepaid finance charge: the amount financed "
                      "the contract's box states."),
    QT_TRANSLATE_NOOP("window::TotalsPage", "financed"),
    QT_TRANSLATE_NOOP("window::TotalsPage", "paid at signing"),
};

// Copies the view into a std::string, because a string_view need not end in a null. Calc's texts
// are looked up in this page's context, which is why worksheetTexts lists them there.
QString translated(std::string_view text)
{
    return QCoreApplication::translate("window::TotalsPage", std::string(text).c_str());
}

// The tax base as the Deal page's list shows it.
QString taxBaseItem(std::string_view fileText)
{
    // Looks for the file's text among the tax base row's stored values and shows the list item at
    // the same index. A text not in the row is translated as it stands.
    const calc::LoanFieldRow& row = calc::fieldRow(calc::LoanField::taxBase);
    for (std::size_t i = 0; i < row.values.size(); ++i)
        if (row.values[i] == fileText)
            return translations::calcText(row.items[i]);
    return translations::calcText(fileText);
}

// A widget's height at a width: its layout's answer, or its size hint's.
int heightAt(const QWidget& widget, int width)
{
    // QWidget answers -1 when it has no height-for-width, so the size hint's height is used
    // instead.
    const int height = widget.heightForWidth(width);
    return height >= 0 ? height : widget.sizeHint().height();
}

// A figure beside its caption, in the window's regular font.
FigureLabel* addFigure(QWidget* parent, const QString& caption, const char* name)
{
    auto* figure = new FigureLabel(caption, parent);
    figure->setObjectName(QString::fromLatin1(name));
    figure->setFont(formFont());
    return figure;
}

// A figure at its place, `width` wide.
FigureLabel* placeFigure(QWidget* parent, const QString& caption, const char* name, QPoint at,
                         int width)
{
    FigureLabel* figure = addFigure(parent, caption, name);
    // One line of the font high. Only the last figure is widened later, by placeContents.
    figure->setGeometry(QRect(at, QSize(width, figure->fontMetrics().height())));
    return figure;
}

// A note under the figures, as wide as the page makes it.
QLabel* addNote(QWidget* parent, const char* name, const QString& text)
{
    // Every note starts at notesTop; placeContents gives the visible ones their place and their
    // wrapped height. Plain text keeps the quotes and punctuation from being read as markup.
    QLabel* note = addLabel(parent, text, {captionLeft, notesTop}, formFont());
    note->setObjectName(QString::fromLatin1(name));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    return note;
}

} // namespace

// The order of the builds matters. buildYearGrid chains tab stops through the affordability box's
// controls, so buildAffordability must run first. The minimum width reads dealBox_ and
// disclosureBox_, so buildDeal must run before it. The height-for-width policy lets the holder of
// the page ask heightForWidth. The model is created with this page as its parent.
TotalsPage::TotalsPage(const calc::FormatSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings), years_(new YearTotalsModel(settings, this))
{
    buildFigures();
    buildNotes();
    buildAffordability();
    buildDeal();
    buildYearGrid();
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The deal box's minimum includes its amount columns, each wide enough for 999,999.99. A wide
    // locale can therefore push the page past 483.
    setMinimumWidth(std::max({narrowestWidth, dealBox_->minimumSizeHint().width(),
                              disclosureBox_->minimumSizeHint().width()}));
}

TotalsPage::~TotalsPage() = default;

void TotalsPage::buildFigures()
{
    static_assert(std::size(figures) == figureCount);
    // First pass, on captions only. The values start at 146, or 8 pixels past the widest caption:
    // a caption 150 wide puts them at 6 + 150 + 8 = 164.
    int top = 4;
    valueLeft_ = valueLeft;
    for (const Figure& figure : figures) {
        const QLabel* caption = addLabel(this, tr(figure.caption), {captionLeft, top});
        valueLeft_ = std::max(valueLeft_, captionLeft + caption->width() + 8);
        top += lineHeight;
    }
    top = 4;
    // Second pass: every value at the same left edge. The width is min(100, valueRight -
    // valueLeft_), and valueRight is 483 - 8 - 227 = 248. At 146 that is min(100, 102) = 100; at
    // 164 it is 84.
    for (std::size_t line = 0; line < figureCount; ++line) {
        const Figure& figure = figures[line];
        // The last figure has the page's whole width beside it.
        figures_[line] = placeFigure(this, tr(figure.caption), figure.valueName, {valueLeft_, top},
                                     std::min(valueWidth, valueRight - valueLeft_));
        describeControl(*figures_[line], tr(figure.counts));
        top += lineHeight;
    }
}

// Under the figures: a line that sets "All payments" apart from the
// Summary's "Total Payment", and two that show only when they apply.
void TotalsPage::buildNotes()
{
    // The only note that is always shown, and so the only one heightForWidth counts.
    summaryTotalNote_ =
        addNote(this, "summaryTotalNote",
                tr("The Summary's \"Total Payment\" is the loan amount plus interest, not the "
                   "amount borrowed."));
    deletedRowsNote_ = addNote(
        this, "deletedRowsNote",
        tr("Rows were deleted from the grid: these figures are still those of the computation."));
    // Shown by noteDeletedRows; hidden again by each showTotals.
    deletedRowsNote_->hide();
    extrasLeftOutNote_ = addNote(this, "extrasLeftOutNote",
                                 tr("The amount found leaves out the extra payments: with them, "
                                    "the monthly payment is higher."));
    // Shown or hidden by showAffordability according to its flag; hidden by clearAffordability.
    extrasLeftOutNote_->hide();
}

void TotalsPage::buildAffordability()
{
    // Sized here but moved into place by placeContents, which pins it to the right edge at the
    // top.
    affordabilityBox_ = new QGroupBox(tr("What can I afford?"), this);
    QGroupBox* box = affordabilityBox_;
    box->setObjectName(QStringLiteral("affordabilityBox"));
    box->setFont(formFont(11, true));
    // At the page's right edge, above the last figure, which has the page's
    // whole width.
    box->resize(affordabilitySize);
    QLabel* budgetCaption = addLabel(box, tr("Monthly budget"), {8, 22});
    budgetEdit_ = addEdit(box, "budgetEdit", QString(), {104, 18, 66, 21});
    budgetEdit_->setFont(formFont());
    describeControl(*budgetEdit_,
                    tr("What you can pay each month: Find looks for the highest loan amount whose "
                       "first monthly payment stays within it."));
    // The buddy lets the caption's mnemonic put focus in the edit.
    budgetCaption->setBuddy(budgetEdit_);
    findButton_ = addButton(box, "findButton", tr("Find"), {174, 17, 45, 23});
    // The answer's values past the wider of their captions.
    const QLabel* amountCaption = addLabel(box, tr("Loan amount"), {8, 44});
    const QLabel* borrowedCaption = addLabel(box, tr("Amount to borrow"), {8, 58});
    // The answer's values start at x = 108, or 6 past the wider caption if that is further. Their
    // width fills the box less an 8-pixel margin: 227 - 8 - 108 = 111 at the least left edge.
    const int answerLeft =
        std::max({108, 8 + amountCaption->width() + 6, 8 + borrowedCaption->width() + 6});
    const int answerWidth = affordabilitySize.width() - 8 - answerLeft;
    affordableAmountValue_ = placeFigure(box, amountCaption->text(), "affordableAmountValue",
                                         {answerLeft, 44}, answerWidth);
    describeControl(*affordableAmountValue_,
                    tr("The highest loan amount whose first monthly payment stays within the "
                       "budget, with the loan's rate, term and deal as typed."));
    affordableBorrowedValue_ = placeFigure(box, borrowedCaption->text(), "affordableBorrowedValue",
                                           {answerLeft, 58}, answerWidth);
    describeControl(*affordableBorrowedValue_,
                    tr("What the loan would lend for that loan amount, with the deal as typed."));
    useAmountButton_ = addButton(box, "useAmountButton", tr("Use this amount"), {8, 74, 110, 23});
    // Stays disabled until showAffordability has an answer to use, and goes back to disabled with
    // clearAffordability.
    useAmountButton_->setEnabled(false);
    // Return in the budget acts as a click on Find. Find and "Use this amount" only raise the
    // page's signals; the answer comes back through showAffordability.
    connect(budgetEdit_, &QLineEdit::returnPressed, findButton_, &QPushButton::click);
    connect(findButton_, &QPushButton::clicked, this, &TotalsPage::findAffordableRequested);
    connect(useAmountButton_, &QPushButton::clicked, this, &TotalsPage::useAffordableRequested);
}

// The worksheet's lines in two columns, in the order a dealer's worksheet
// has them, and the contract's box below them.
void TotalsPage::buildDeal()
{
    dealBox_ = new QGroupBox(tr("The deal"), this);
    dealBox_->setObjectName(QStringLiteral("dealBox"));
    dealBox_->setFont(formFont(11, true));
    auto* grid = new QGridLayout(dealBox_);
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(0);
    // A default Deal is used only for the lines' captions, meanings and kinds (amount or text).
    // Their count must equal worksheetLineCount, the size of worksheetValues_, which showDeal
    // fills by index.
    const auto lines = calc::worksheetLines(calc::Deal{});
    static_assert(lines.size() == worksheetLineCount);
    const int rows = int(lines.size() + 1) / 2;
    for (int line = 0; line < int(lines.size()); ++line) {
        const calc::DealLine& dealLine = lines[static_cast<std::size_t>(line)];
        const QString caption = translated(dealLine.caption);
        QLabel* captionLabel = addLabel(dealBox_, caption, {0, 0});
        FigureLabel* value = addFigure(dealBox_, caption, "worksheetValue");
        // A text takes a second line; the page grows, or scrolls, before an
        // amount below a million is cut.
        if (std::holds_alternative<std::string_view>(dealLine.value))
            value->setWordWrap(true);
        else
            value->setMinimumWidth(
                value->fontMetrics().horizontalAdvance(moneyText(999999.99L, settings_)));
        describeControl(*value, translated(dealLine.meaning));
        captionLabel->setBuddy(value);
        // Columns 0 and 1 hold the left half's captions and values, and columns 3 and 4 the right
        // half's. Column 2 is an 8-pixel gutter. line / rows is 0 or 1, so the column is 0 or 3.
        const int column = 3 * (line / rows);
        grid->addWidget(captionLabel, line % rows, column);
        grid->addWidget(value, line % rows, column + 1);
        worksheetValues_[static_cast<std::size_t>(line)] = value;
    }
    // The two value columns share the spare width equally; the captions and the gutter keep their
    // size.
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 8);
    grid->setColumnStretch(4, 1);
    // A child of the page, not of the deal box: placeContents stacks it below the deal box.
    disclosureBox_ = new DisclosureBox(this);
}

void TotalsPage::buildYearGrid()
{
    yearGrid_ = new QTableView(this);
    yearGrid_->setObjectName(QStringLiteral("yearGrid"));
    yearGrid_->setAccessibleName(tr("Totals by year"));
    yearGrid_->setModel(years_);
    yearGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    yearGrid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    yearGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    yearGrid_->setWordWrap(false);
    yearGrid_->verticalHeader()->hide();
    yearGrid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are fixed at the font's height plus 4, so the row height yearGridHeight reads is the
    // true one.
    yearGrid_->verticalHeader()->setDefaultSectionSize(yearGrid_->fontMetrics().height() + 4);
    // Room for the year, the number of payments and amounts in the millions.
    const int widths[] = {44, 64, 88, 88, 88, 88};
    for (int column = 0; column < int(std::size(widths)); ++column)
        yearGrid_->setColumnWidth(column, widths[column]);
    yearGrid_->horizontalHeader()->setStretchLastSection(true);
    // Created with the grid as its argument; the page keeps no pointer to it.
    new GridCopy(yearGrid_);
    // Tab goes budget, Find, Use this amount, then the grid.
    chainTabStops({budgetEdit_, findButton_, useAmountButton_, yearGrid_});
}

void TotalsPage::followInTabOrder(QWidget* previous)
{
    // Puts the page's tab chain after `previous`, with the budget edit first.
    QWidget::setTabOrder(previous, budgetEdit_);
}

int TotalsPage::yearGridHeight() const
{
    // The header, eight rows and the frame on both sides. With a 20-pixel header, 17-pixel rows
    // and a 1-pixel frame, that is 20 + 136 + 2 = 158.
    return yearGrid_->horizontalHeader()->sizeHint().height() +
           yearsShown * yearGrid_->verticalHeader()->defaultSectionSize() +
           2 * yearGrid_->frameWidth();
}

// The grid keeps its height whatever notes show: they take their room from
// it, so that the page does not change height under the user. Only the note
// on the Summary's total always shows.
int TotalsPage::heightForWidth(int width) const
{
    // The note wraps within the page's width less 6 on each side, plus 2 below it. The two boxes
    // are measured at the full width.
    const int notes = summaryTotalNote_->heightForWidth(width - 2 * captionLeft) + 2;
    return notesTop + notes + heightAt(*dealBox_, width) + gap + heightAt(*disclosureBox_, width) +
           gap + yearGridHeight();
}

void TotalsPage::placeContents()
{
    const int width = this->width();
    // The box's right edge sits gap pixels in from the page's right edge.
    affordabilityBox_->move(width - gap - affordabilitySize.width(), 0);
    FigureLabel* lastFigure = figures_.back();
    // The last figure, at y = 102, is below the box, so it can run to gap pixels short of the
    // right edge. That gives the savings text room.
    lastFigure->resize(width - valueLeft_ - gap, lastFigure->height());
    int top = notesTop;
    // isVisibleTo asks whether the note would show with the page, so the layout is right even
    // while the page itself is hidden.
    for (QLabel* note : {summaryTotalNote_, deletedRowsNote_, extrasLeftOutNote_}) {
        if (!note->isVisibleTo(this))
            continue;
        const int noteWidth = width - 2 * captionLeft;
        note->setGeometry(captionLeft, top, noteWidth, note->heightForWidth(noteWidth));
        top += note->height() + 2;
    }
    dealBox_->setGeometry(0, top, width, heightAt(*dealBox_, width));
    top += dealBox_->height() + gap;
    disclosureBox_->setGeometry(0, top, width, heightAt(*disclosureBox_, width));
    top += disclosureBox_->height() + gap;
    // The grid takes whatever height is left, which is zero if the page is shorter than the boxes
    // above it.
    yearGrid_->setGeometry(0, top, width, std::max(0, height() - top));
}

void TotalsPage::resizeEvent(QResizeEvent* event)
{
    // Every resize restacks the contents at the new width.
    QWidget::resizeEvent(event);
    placeContents();
}

QString TotalsPage::money(const calc::Money& amount) const
{
    return moneyText(amount, settings_);
}

QString TotalsPage::extrasSaving(const calc::LoanTotals& totals) const
{
    // Without a computation of the loan with no extra payments there is nothing to compare
    // against.
    if (!totals.withoutExtras)
        return tr("cannot be told: without them the loan cannot be computed");
    // The same number of payments and no interest saved means the extras change nothing.
    if (totals.withoutExtras->payments == totals.end.payments &&
        totals.interestSaved == calc::Cents{0})
        return tr("nothing");
    const std::int64_t months = totals.monthsSaved;
    // The singular form for one month either way; any other count, zero or negative included,
    // takes the plural.
    const QString saving = months == 1 || months == -1 ? tr("%1 in interest and %2 month")
                                                       : tr("%1 in interest and %2 months");
    return saving.arg(money(totals.interestSaved), countText(months, settings_));
}

void TotalsPage::showTotals(const calc::LoanTotals& totals, const calc::Deal& deal)
{
    showDeal(deal);
    // In the order of the figures' captions.
    const std::array<QString, figureCount> values = {
        money(totals.amountFinanced),
        money(totals.salesTax),
        countText(totals.end.payments, settings_),
        QString::fromStdString(totals.end.payoffText),
        money(totals.totalPaid),
        money(totals.end.totalInterest),
        money(totals.totalCost),
        extrasSaving(totals),
    };
    for (std::size_t line = 0; line < figureCount; ++line)
        figures_[line]->showValue(values[line]);
    // A fresh set of years replaces any rows deleted from the grid, so the deleted-rows note is
    // hidden. The contents are then restacked without it.
    years_->setYears(totals.years);
    deletedRowsNote_->hide();
    placeContents();
}

// A figure the deal does not have (the box of a loan that cannot be computed
// without its extra payments, an APR no rate gives) reads "n/a".
void TotalsPage::showDeal(const calc::Deal& deal)
{
    // Each worksheet value is either an amount or a text; std::visit picks the operator that
    // matches.
    struct LineText {
        const TotalsPage& page;
        QString operator()(const calc::Money& amount) const { return page.money(amount); }
        // The tax base as the list shows it; who pays the tax and fees.
        QString operator()(std::string_view text) const
        {
            // A text that reads as a tax base shows as the Deal page's list item. Any other text,
            // such as "financed" or "paid at signing", is translated as it stands.
            return calc::taxBaseFromText(text) ? taxBaseItem(text) : translated(text);
        }
    };
    const auto lines = calc::worksheetLines(deal);
    for (std::size_t line = 0; line < lines.size(); ++line)
        worksheetValues_[line]->showValue(std::visit(LineText{*this}, lines[line].value));
    // The disclosure box has four cells. Each starts as "n/a" and keeps it when the deal has no
    // disclosure or the cell has no figure. isRate picks between rate and money formatting.
    std::array<QString, 4> box;
    box.fill(tr("n/a"));
    if (deal.disclosure) {
        const auto columns = calc::boxColumns(*deal.disclosure);
        for (std::size_t cell = 0; cell < columns.size(); ++cell)
            if (const auto& figure = columns[cell].figure)
                box[cell] = columns[cell].isRate ? rateText(*figure, settings_)
                                                 : moneyText(*figure, settings_);
    }
    disclosureBox_->showFigures(box);
}

void TotalsPage::noteDeletedRows()
{
    // Nothing to note on an empty grid, and a note already shown needs no new layout.
    if (years_->rowCount() == 0 || deletedRowsNote_->isVisibleTo(this))
        return;
    deletedRowsNote_->show();
    placeContents();
}

void TotalsPage::showOutOfDate(bool outOfDate)
{
    // Greys the top figures, the grid and every worksheet value; the disclosure box greys its own
    // figures.
    for (FigureLabel* figure : figures_)
        greyOutOfDate(*figure, outOfDate);
    greyOutOfDate(*yearGrid_, outOfDate);
    for (FigureLabel* value : worksheetValues_)
        greyOutOfDate(*value, outOfDate);
    disclosureBox_->showOutOfDate(outOfDate);
}

std::optional<long double> TotalsPage::readBudget(QWidget* form)
{
    // The value starts at 0. On invalid input checkFloatInput fails and the caller gets no budget.
    SingleField budget(budgetEdit_, form);
    long double value = 0;
    // The field named does not matter: the budget is the only one there.
    if (!calc::checkFloatInput(budget, calc::LoanField::amount, settings_, value))
        return std::nullopt;
    return value;
}

void TotalsPage::showAffordability(const calc::Affordability& answer, bool leavesOutExtras)
{
    // The answer is kept so that affordableAmountText can give the loan amount later.
    answer_ = answer;
    affordableAmountValue_->showValue(moneyText(answer.loanAmount, settings_));
    // The amount financed is turned into cents before it is formatted; the loan amount is
    // formatted as it is.
    affordableBorrowedValue_->showValue(money(calc::centsOf(answer.amountFinanced)));
    useAmountButton_->setEnabled(true);
    extrasLeftOutNote_->setVisible(leavesOutExtras);
    placeContents();
}

void TotalsPage::clearAffordability()
{
    // Forgetting the answer makes affordableAmountText return an empty string.
    answer_.reset();
    affordableAmountValue_->showValue(QString());
    affordableBorrowedValue_->showValue(QString());
    useAmountButton_->setEnabled(false);
    extrasLeftOutNote_->hide();
    placeContents();
}

QString TotalsPage::affordableAmountText() const
{
    // An empty string when there is no answer. Otherwise the loan amount is formatted with a
    // pattern of two decimals.
    if (!answer_)
        return {};
    return QString::fromStdString(calc::formatFloat("0.00", answer_->loanAmount, settings_));
}

} // namespace window
