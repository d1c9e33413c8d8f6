/*
 * Checks the calculator window's Totals page through its widgets: a test types inputs, clicks
 * Compute or Find, and compares the page's figures, by-year grid, affordability answer, worksheet
 * and disclosure box against sums of the schedule grid, hand-worked amounts and one another.
 * Before each test, init opens a fresh window with a fixed start date, selects the Totals tab,
 * caches the page in totals, and waits for the window to be active. BoxRecorder keeps the texts of
 * message boxes, which tests compare to prove an input was refused or that nothing was. Helpers
 * turn shown texts into numbers and numbers back into the shown form, so that totals can be
 * recomputed from the grid.
 */
#include "BoxRecorder.h"
#include "DataRows.h"
#include "FormReadings.h"
#include "FormSteps.h"
#include "window/CalculatorWindow.h"
#include "window/FigureLabel.h"
#include "window/TotalsPage.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>
#include <cmath>

using window::CalculatorWindow;

namespace {

// The text a refused numeric entry puts in a message box, as BoxRecorder records it.
const QString notNumeric = "ADVISORY : Not a valid numeric value.";

// A number as the window shows it ("$1,234.56"), or as the grid does.
long double numberIn(const QString& text)
{
    // Strips grouping commas and the dollar sign before parsing, so "$1,234.56" becomes 1234.56; a
    // text that still fails to parse, such as one in parentheses, gives 0.
    return QString(text).remove(',').remove('$').toDouble();
}

// An amount that is a whole number of thousandths, rounded to cents with
// halves away from zero, grouped, after the dollar sign.
QString money(long double amount)
{
    // Rounds to whole thousandths first, so that binary noise such as 12.3449999 counts as 12.345
    // before the cent rounding.
    const long long thousandths = std::llround(amount * 1000);
    // Adding 5 away from zero and dividing by 10, which truncates toward zero, rounds halves away
    // from zero: 12345 thousandths gives 1235 cents and -12345 gives -1235.
    const long long cents = (thousandths + (thousandths < 0 ? -5 : 5)) / 10;
    // Formats in the default locale, which initTestCase sets to US English, so 1234567 cents reads
    // "$12,345.67".
    return '$' + QLocale().toString(static_cast<double>(cents) / 100, 'f', 2);
}

// The sum of one column of the schedule's grid, added as the grid shows it.
long double columnSum(CalculatorWindow& form, int column)
{
    long double sum = 0;
    // Adds every row as its cell text shows it, rounded to cents, rather than the unrounded
    // amounts behind the grid.
    for (int row = 0; row < scheduleGrid(form)->model()->rowCount(); ++row)
        sum += numberIn(cell(form, row, column));
    return sum;
}

QString lastDate(CalculatorWindow& form)
{
    // Column 0 of the last row holds the date of the final payment; the grid must have at least
    // one row.
    return cell(form, scheduleGrid(form)->model()->rowCount() - 1, 0);
}

// The sentence of a tooltip, which is rich text so that Qt wraps it into a
// paragraph rather than run it in one line across the screen; a plain one
// comes back marked as such, so that no comparison takes it.
QString tipText(const QWidget* widget)
{
    const QString tip = widget->toolTip();
    // Qt's rich-text guess decides whether the tooltip would wrap; a plain tip gets a prefix so
    // that no expected sentence can equal it.
    if (!Qt::mightBeRichText(tip))
        return "plain tooltip: " + tip;
    // Parsing the fragment drops the markup and leaves only the words a reader sees.
    return QTextDocumentFragment::fromHtml(tip).toPlainText();
}

// A tooltip that says something, in a paragraph Qt wraps.
bool hasWrappingTip(const QWidget* widget)
{
    // Both conditions are needed: a rich tip with no words, or a plain tip with words, fails.
    return Qt::mightBeRichText(widget->toolTip()) && !tipText(widget).isEmpty();
}

} // namespace

// The "Totals" tab: what the computed loan costs in all, the payments by
// year, and what a monthly budget buys.
class TotalsTabTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BoxRecorder> boxes;
    std::unique_ptr<CalculatorWindow> form;
    // Set afresh in each init; it points into form's widget tree, so it is only good until cleanup
    // resets form.
    window::TotalsPage* totals = nullptr;

    void compute()
    {
        QTest::mouseClick(child<QPushButton>(*form, "computeButton"), Qt::LeftButton);
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The by-year grid's cell.
    QString yearCell(int row, int column) const
    {
        const QAbstractItemModel* model = child<QTableView>(*totals, "yearGrid")->model();
        // Returns the cell's display text, such as a year, a count or a dollar amount.
        return model->data(model->index(row, column)).toString();
    }

    void findAffordable(const QString& budget)
    {
        // Sets the budget and presses Find without pressing Compute, so tests can show that
        // finding computes no schedule.
        child<QLineEdit>(*totals, "budgetEdit")->setText(budget);
        click(child<QPushButton>(*totals, "findButton"));
    }

    // The worksheet's figures, in the order of its lines.
    QList<QLabel*> worksheet() const { return totals->findChildren<QLabel*>("worksheetValue"); }
    // The worksheet's figure under a caption, found by the name a screen
    // reader gives it.
    QString dealFigure(const QString& caption) const
    {
        for (const QLabel* value : worksheet())
            if (value->accessibleName() == caption + ": " + value->text())
                return value->text();
        // A text that no figure has, so a QCOMPARE against a missing caption fails and shows the
        // caption.
        return "no figure " + caption;
    }
    QString boxFigure(int cell) const
    {
        // Indexes 0 to 3 follow the box's order, APR, finance charge, amount financed, total of
        // payments, which is also the order of each data row's box list; cell must lie in that
        // range.
        const char* names[] = {"aprValue", "financeChargeValue", "disclosedAmountFinancedValue",
                               "totalOfPaymentsValue"};
        return child<QLabel>(*totals, names[cell])->text();
    }

    // A buyer's whole deal: 32,000 at 6.9 % for 72 months, 3,000 down, a
    // trade-in of 8,000 with 11,500 still owed on it, a 1,500 rebate, a
    // taxable documentation fee, title and registration, a 595 loan fee, 7 %
    // tax on the price less the trade-in.
    void computeTheBuyersDeal()
    {
        const std::pair<const char*, const char*> typed[] = {
            {"loanAmountEdit", "32000"}, {"interestRateEdit", "6.9"}, {"termEdit", "72"},
            {"downPaymentEdit", "3000"}, {"tradeInEdit", "8000"},     {"tradeInOwedEdit", "11500"},
            {"rebateEdit", "1500"},      {"taxableFeesEdit", "499"},  {"otherFeesEdit", "350"},
            {"loanFeeEdit", "595"},      {"salesTaxEdit", "7"}};
        // Every field of the deal is set before one computation, so no partial state is ever
        // computed.
        for (const auto& [name, text] : typed)
            input<QLineEdit>(*form, name)->setText(text);
        // Index 1 taxes the price less the trade-in, the entry the worksheet shows as "Less
        // Trade-in".
        input<QComboBox>(*form, "taxBaseList")->setCurrentIndex(1);
        compute();
        // Fails at once if any input was refused, since every later figure assumes the whole deal
        // went through.
        QCOMPARE(boxes->messages, QStringList());
    }

    // What a screen reader hears of a figure: its name.
    static QString spokenName(const QWidget* figure)
    {
        // The accessibility lookup takes a non-const object, hence the cast; it only reads from
        // it.
        return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(figure))
            ->text(QAccessible::Name);
    }

    // The figure a summary figure's tooltip points to: a figure of the page
    // by its object name, or a line of the worksheet by its caption.
    QString totalsFigure(const QString& nameOrCaption) const
    {
        // A page figure's object name is tried first; anything not found that way is taken as a
        // worksheet caption.
        if (const auto* figure = totals->findChild<QLabel*>(nameOrCaption))
            return figure->text();
        return dealFigure(nameOrCaption);
    }

private slots:
    // Fixes commas and decimal points for the whole run, so money and numberIn match what the
    // window shows.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        boxes = std::make_unique<BoxRecorder>();
        form = std::make_unique<CalculatorWindow>();
        child<QDateEdit>(*form, "startDatePicker")->setDate(QDate(2011, 8, 15));
        // Selects the Totals tab before looking the page up, so the page is there to be cached.
        child<QTabWidget>(*form, "resultTabs")
            ->setCurrentWidget(child<QWidget>(*form, "totalsTab"));
        totals = child<window::TotalsPage>(*form, "totalsPage");
        form->show();
        // A window that never becomes active fails the test before its body runs.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup()
    {
        // The window goes before the recorder, so any box raised while the window closes is still
        // recorded.
        form.reset();
        boxes.reset();
    }

    void theTabFollowsSummaryAndAmortization()
    {
        const auto* tabs = child<QTabWidget>(*form, "resultTabs");
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), "Summary");
        QCOMPARE(tabs->tabText(1), "Amortization");
        QCOMPARE(tabs->tabText(2), "Totals");
        // The tab holds the totals widget itself, not just a tab with that title.
        QCOMPARE(tabs->widget(2), child<QWidget>(*form, "totalsTab"));
    }

    // The page is built when the tab first shows (not at start-up), with the
    // figures and the deleted-rows note of what happened before.
    void theTabIsFilledWhenItFirstShows()
    {
        // A local window rather than form: form's init has already selected Totals, and this test
        // needs a window that has not.
        CalculatorWindow fresh;
        child<QDateEdit>(fresh, "startDatePicker")->setDate(QDate(2011, 8, 15));
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        // Before the tab is ever shown, the window holds no Totals page at all.
        QVERIFY(!fresh.findChild<window::TotalsPage*>());
        child<QPushButton>(fresh, "computeButton")->click();
        QTableView* grid = scheduleGrid(fresh);
        grid->setCurrentIndex(grid->model()->index(3, 0));
        // Ctrl+Delete on row 3 removes one row of the schedule, leaving 44 of the 45 computed
        // payments.
        QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(fresh.schedule().recordCount(), 44);
        QVERIFY(!fresh.findChild<window::TotalsPage*>());

        child<QTabWidget>(fresh, "resultTabs")
            ->setCurrentWidget(child<QWidget>(fresh, "totalsTab"));
        const auto* page = child<window::TotalsPage>(fresh, "totalsPage");
        QVERIFY(page->isVisible());
        // The page shows the computed 45 payments, not the 44 left after the deletion, and the
        // note says why the two differ.
        QCOMPARE(child<QLabel>(*page, "paymentCountValue")->text(), "45");
        // Five year rows follow from the default 45 payments starting in September 2011: 4 in
        // 2011, 12 in each of 2012 to 2014, and 5 in 2015.
        QCOMPARE(child<QTableView>(*page, "yearGrid")->model()->rowCount(), 5);
        QVERIFY(child<QLabel>(*page, "deletedRowsNote")->isVisible());
    }

    // Each figure against what the schedule's grid shows, and the savings
    // against a second computation without the extra payments.
    void theFiguresDescribeTheComputedLoan_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("salesTax");
        QTest::addColumn<QString>("downPayment");
        QTest::addColumn<QString>("tradeIn");
        // Columns: the edit to change (empty for none), its text, then sales tax, down payment and
        // trade-in.
        addRow("the defaults", "", "", "0", "0", "0");
        addRow("tax, down payment and trade-in", "", "", "7.5", "1500", "2000.5");
        addRow("100 more every month", "extraMonthlyEdit", "100", "10", "0", "0");
        addRow("500 more each March", "extraYearlyEdit", "500", "0", "1000", "0");
        addRow("2,000 once", "extraOnceEdit", "2000", "0", "0", "0");
        addRow("thirty years", "termEdit", "360", "6", "0", "0");
    }
    void theFiguresDescribeTheComputedLoan()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, salesTax);
        QFETCH(QString, downPayment);
        QFETCH(QString, tradeIn);
        input<QLineEdit>(*form, "salesTaxEdit")->setText(salesTax);
        input<QLineEdit>(*form, "downPaymentEdit")->setText(downPayment);
        input<QLineEdit>(*form, "tradeInEdit")->setText(tradeIn);
        // Fixes the month of the yearly extra and the date of the one-time extra, so those rows'
        // extras fall inside the loan.
        child<QComboBox>(*form, "extraMonthList")->setCurrentIndex(2);
        child<QDateEdit>(*form, "extraOnceDatePicker")->setDate(QDate(2012, 5, 1));
        QLineEdit* changed = field.isEmpty() ? nullptr : child<QLineEdit>(*form, field);
        if (changed)
            changed->setText(text);
        // Every changed field except the term is an extra payment, whose savings need a plain
        // computation to compare with.
        const bool extras = changed && field != "termEdit";

        // Without the extra payments first, to know what they save.
        if (extras)
            changed->setText("0");
        compute();
        const long double plainInterest = columnSum(*form, 3);
        const int plainRows = scheduleGrid(*form)->model()->rowCount();
        const QString plainPayoff = lastDate(*form);
        if (extras)
            changed->setText(text);
        compute();
        QCOMPARE(boxes->messages, QStringList());

        const int rows = scheduleGrid(*form)->model()->rowCount();
        const long double tax = salesTax.toDouble();
        const long double paid = columnSum(*form, 1);
        const long double interest = columnSum(*form, 3);
        QCOMPARE(child<QLabel>(*totals, "amountBorrowedValue")->text(),
                 money(10000 * (1 + tax / 100) - downPayment.toDouble() - tradeIn.toDouble()));
        // The tax is on the 10,000 price alone: 7.5 % gives $750.00.
        QCOMPARE(child<QLabel>(*totals, "salesTaxAmountValue")->text(), money(10000 * tax / 100));
        QCOMPARE(child<QLabel>(*totals, "paymentCountValue")->text(), QString::number(rows));
        QCOMPARE(child<QLabel>(*totals, "payoffValue")->text(), lastDate(*form));
        QCOMPARE(child<QLabel>(*totals, "totalPaidValue")->text(), money(paid));
        QCOMPARE(child<QLabel>(*totals, "totalInterestPaidValue")->text(), money(interest));
        QCOMPARE(child<QLabel>(*totals, "totalCostValue")->text(),
                 money(downPayment.toDouble() + tradeIn.toDouble() + paid));
        QCOMPARE(child<QLabel>(*totals, "extrasSaveValue")->text(),
                 extras ? money(plainInterest - interest) + " in interest and " +
                              QString::number(plainRows - rows) + " months"
                        : QString("nothing"));
        // With extras, the loan must also end on an earlier date.
        QVERIFY(!extras || plainPayoff != lastDate(*form));

        // The years add up to the loan, each year's balance is its last row's.
        const int years = child<QTableView>(*totals, "yearGrid")->model()->rowCount();
        QCOMPARE(yearCell(0, 0), "2011");
        // The last year row is the year of the last payment, the final four characters of its
        // date.
        QCOMPARE(yearCell(years - 1, 0), lastDate(*form).right(4));
        long double yearsPaid = 0;
        long double yearsInterest = 0;
        int yearsPayments = 0;
        for (int year = 0; year < years; ++year) {
            yearsPayments += yearCell(year, 1).toInt();
            yearsPaid += numberIn(yearCell(year, 2));
            yearsInterest += numberIn(yearCell(year, 4));
        }
        QCOMPARE(yearsPayments, rows);
        // Each year's total is rounded on its own, so the years may drift from the grid's sum by
        // up to half a cent per year; the tiny extra term lets an exact match pass.
        QVERIFY(qAbs(yearsPaid - paid) < 0.005L * years + 1e-9L);
        QVERIFY(qAbs(yearsInterest - interest) < 0.005L * years + 1e-9L);
        QCOMPARE(yearCell(0, 1), QString::number(4)); // September to December
        // Column 5 of the last year is the balance, paid off to zero.
        QCOMPARE(yearCell(years - 1, 5), "$0.00");
    }

    void theFiguresStayOnAFailedComputation()
    {
        compute();
        const QString paid = child<QLabel>(*totals, "totalPaidValue")->text();
        child<QLineEdit>(*form, "termEdit")->setText("0");
        compute();
        // A term of 0 is refused with one message and computes nothing.
        QCOMPARE(boxes->messages.size(), 1);
        QCOMPARE(child<QLabel>(*totals, "totalPaidValue")->text(), paid);
        // The figures and year rows of the earlier computation stay as they were.
        QCOMPARE(child<QTableView>(*totals, "yearGrid")->model()->rowCount(), 5);
    }

    void deletedRowsAreNotedAndNotSubtracted()
    {
        compute();
        const QString paid = child<QLabel>(*totals, "totalPaidValue")->text();
        QVERIFY(child<QLabel>(*totals, "deletedRowsNote")->isHidden());
        const QRect grid = child<QTableView>(*totals, "yearGrid")->geometry();
        scheduleGrid(*form)->setCurrentIndex(scheduleGrid(*form)->model()->index(3, 0));
        QTest::keyClick(scheduleGrid(*form), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(form->schedule().recordCount(), 44);
        QVERIFY(child<QLabel>(*totals, "deletedRowsNote")->isVisible());
        // Deleting a schedule row changes no total; the note alone says the grid and the figures
        // now differ.
        QCOMPARE(child<QLabel>(*totals, "totalPaidValue")->text(), paid);
        QCOMPARE(child<QLabel>(*totals, "paymentCountValue")->text(), "45");
        QVERIFY(!child<QLabel>(*totals, "deletedRowsNote")
                     ->geometry()
                     .intersects(child<QTableView>(*totals, "yearGrid")->geometry()));
        // The grid keeps its bottom edge while the note shows, so the note does not push the grid
        // down.
        QCOMPARE(child<QTableView>(*totals, "yearGrid")->geometry().bottom(), grid.bottom());

        compute();
        QVERIFY(child<QLabel>(*totals, "deletedRowsNote")->isHidden());
        // The next computation hides the note and gives the grid back its earlier geometry.
        QCOMPARE(child<QTableView>(*totals, "yearGrid")->geometry(), grid);
    }

    // The answer's first payment is within the budget, and one cent more
    // on the loan amount goes over it.
    void useThisAmountComputesTheHighestAffordableLoan_data()
    {
        QTest::addColumn<QString>("budget");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("salesTax");
        QTest::addColumn<QString>("downPayment");
        // Columns: budget, rate, term in months, sales tax and down payment.
        addRow("300 a month at 6 %", "300", "6", "45", "0", "0");
        addRow("no interest", "450", "0", "60", "0", "0");
        addRow("tax and a down payment", "450", "4.9", "72", "8.25", "3000");
        addRow("a budget with cents", "199.99", "12", "36", "0", "0");
    }
    void useThisAmountComputesTheHighestAffordableLoan()
    {
        QFETCH(QString, budget);
        QFETCH(QString, rate);
        QFETCH(QString, term);
        QFETCH(QString, salesTax);
        QFETCH(QString, downPayment);
        child<QLineEdit>(*form, "interestRateEdit")->setText(rate);
        child<QLineEdit>(*form, "termEdit")->setText(term);
        input<QLineEdit>(*form, "salesTaxEdit")->setText(salesTax);
        input<QLineEdit>(*form, "downPaymentEdit")->setText(downPayment);
        // An extra monthly payment is set during the search to show that the answer ignores it.
        child<QLineEdit>(*form, "extraMonthlyEdit")->setText("50"); // extra payments play no part
        // Before any search there is no answer to use.
        QVERIFY(!child<QPushButton>(*totals, "useAmountButton")->isEnabled());
        findAffordable(budget);
        QCOMPARE(boxes->messages, QStringList());
        QVERIFY(child<QPushButton>(*totals, "useAmountButton")->isEnabled());
        // As the summary shows it: without the currency symbol.
        const QString amount =
            QString(child<QLabel>(*totals, "affordableAmountValue")->text()).remove('$');
        const QString financed = child<QLabel>(*totals, "affordableBorrowedValue")->text();
        QVERIFY(!amount.isEmpty());

        // Zeroing the extra makes the schedule's first payment the plain monthly payment that the
        // budget bounds.
        child<QLineEdit>(*form, "extraMonthlyEdit")->setText("0");
        click(child<QPushButton>(*totals, "useAmountButton"));
        QCOMPARE(boxes->messages, QStringList());
        // The loan amount edit gets the answer without grouping, e.g. "12062.17", while the
        // summary shows it grouped.
        QCOMPARE(child<QLineEdit>(*form, "loanAmountEdit")->text(), QString(amount).remove(','));
        QCOMPARE(child<QLabel>(*form, "loanAmountValue")->text(), amount);
        QCOMPARE(child<QLabel>(*totals, "amountBorrowedValue")->text(), financed);
        // Column 1 of the first grid row is the payment, which must not exceed the budget.
        QVERIFY2(numberIn(cell(*form, 0, 1)) <= budget.toDouble(), qPrintable(cell(*form, 0, 1)));

        const long double oneCentMore = numberIn(amount) + 0.01L;
        child<QLineEdit>(*form, "loanAmountEdit")
            ->setText(QString::number(static_cast<double>(oneCentMore), 'f', 2));
        compute();
        // That cent pushes the first payment over the budget, proving the answer is the highest
        // that fits.
        QVERIFY2(numberIn(cell(*form, 0, 1)) > budget.toDouble(), qPrintable(cell(*form, 0, 1)));
    }

    void aRefusedBudgetIsResetFocusedAndCanBeUndone_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fromAnotherTab");
        // Columns: the text typed into the budget, and whether the Summary tab is showing when
        // Find is pressed.
        addRow("letters", "abc", false);
        addRow("grouped, while the summary shows", "1,000", true);
    }
    void aRefusedBudgetIsResetFocusedAndCanBeUndone()
    {
        QFETCH(QString, typed);
        QFETCH(bool, fromAnotherTab);
        child<QLineEdit>(*totals, "budgetEdit")->setFocus();
        // Typing key by key, not setText, gives the edit an undo history for Ctrl+Z to walk back.
        QTest::keyClicks(child<QLineEdit>(*totals, "budgetEdit"), typed);
        if (fromAnotherTab)
            child<QTabWidget>(*form, "resultTabs")
                ->setCurrentWidget(child<QWidget>(*form, "summaryPage"));
        child<QPushButton>(*totals, "findButton")->click();
        QCOMPARE(boxes->messages, QStringList{notNumeric});
        // The refused budget is replaced by "0", Totals is brought back to the front and the
        // budget edit gets focus.
        QCOMPARE(child<QLineEdit>(*totals, "budgetEdit")->text(), "0");
        QCOMPARE(child<QTabWidget>(*form, "resultTabs")->currentWidget(),
                 child<QWidget>(*form, "totalsTab"));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(*totals, "budgetEdit"));
        QVERIFY(!child<QPushButton>(*totals, "useAmountButton")->isEnabled());
        QTest::keyClick(child<QLineEdit>(*totals, "budgetEdit"), Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Z brings back what was typed, so the reset does not lose the user's text.
        QCOMPARE(child<QLineEdit>(*totals, "budgetEdit")->text(), typed);
    }

    void aBudgetThatBuysNothingIsExplained_data()
    {
        QTest::addColumn<QString>("budget");
        QTest::addColumn<QString>("salesTax");
        QTest::addColumn<QString>("message");
        // Columns: budget, sales tax, and the one message expected.
        addRow("zero", "0", "0", "ADVISORY : The monthly budget must be more than zero.");
        addRow("negative", "-5", "0", "ADVISORY : The monthly budget must be more than zero.");
        // A tax of −100 % cancels the whole price: 10,000 × (1 − 1) = 0, so no loan amount can
        // meet the budget.
        addRow("a tax that takes the whole price", "300", "-100",
               "ADVISORY : No loan amount has a monthly payment within this budget.");
    }
    void aBudgetThatBuysNothingIsExplained()
    {
        QFETCH(QString, budget);
        QFETCH(QString, salesTax);
        QFETCH(QString, message);
        // A first good search gives an answer that the refused one must clear.
        findAffordable("300");
        QVERIFY(child<QPushButton>(*totals, "useAmountButton")->isEnabled());
        input<QLineEdit>(*form, "salesTaxEdit")->setText(salesTax);
        findAffordable(budget);
        QCOMPARE(boxes->messages, QStringList{message});
        QCOMPARE(child<QLabel>(*totals, "affordableAmountValue")->text(), QString());
        QVERIFY(!child<QPushButton>(*totals, "useAmountButton")->isEnabled());
        // Finding never computes, so the schedule stays empty.
        QCOMPARE(form->schedule().recordCount(), 0);
    }

    // Each figure says in a few words what it counts, to the mouse and to a
    // screen reader.
    void eachFigureSaysWhatItCounts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("counts");
        // Columns: the figure's object name and the sentence its tooltip and description both
        // give.
        addRow("amount borrowed", "amountBorrowedValue",
               "What the loan lends: the price less the rebate, the down payment and the "
               "trade-in, plus what is owed on the trade-in and the tax and fees not paid at "
               "signing.");
        addRow("sales tax", "salesTaxAmountValue",
               "The sales tax, borrowed with the loan unless paid at signing");
        addRow("payments", "paymentCountValue", "How many monthly payments repay the loan");
        addRow("paid off", "payoffValue", "The month of the last payment");
        addRow("all payments", "totalPaidValue",
               "Every payment made, extra payments included: the amount borrowed plus all the "
               "interest");
        addRow("interest", "totalInterestPaidValue", "The interest in all the payments");
        addRow("total cost", "totalCostValue",
               "What is paid at signing, the trade-in's equity and all the payments");
        addRow("savings", "extrasSaveValue",
               "The interest and the months the extra payments save, against the same loan without "
               "them");
    }
    void eachFigureSaysWhatItCounts()
    {
        QFETCH(QString, value);
        QFETCH(QString, counts);
        auto* figure = child<QLabel>(*totals, value);
        QCOMPARE(tipText(figure), counts);
        // The description a screen reader gives matches the tooltip word for word.
        QCOMPARE(QAccessible::queryAccessibleInterface(figure)->text(QAccessible::Description),
                 counts);
    }

    // The page says how the Summary's "Total Payment" differs from "All
    // payments", and what it says holds for a loan where they differ.
    void thePageSetsTotalPaymentApartFromAllPayments()
    {
        input<QLineEdit>(*form, "downPaymentEdit")->setText("2000");
        input<QLineEdit>(*form, "salesTaxEdit")->setText("8");
        child<QLineEdit>(*form, "extraMonthlyEdit")->setText("50");
        // With 8 % tax and 2,000 down, the amount borrowed is 10,000 × 1.08 − 2,000 = 8,800, not
        // the 10,000 loan amount, so the two totals differ.
        compute();
        QVERIFY(child<QLabel>(*totals, "summaryTotalNote")->isVisible());
        QCOMPARE(child<QLabel>(*totals, "summaryTotalNote")->text(),
                 "The Summary's \"Total Payment\" is the loan amount plus interest, not the amount "
                 "borrowed.");
        const long double interest =
            numberIn(child<QLabel>(*totals, "totalInterestPaidValue")->text());
        // Summary's Total Payment less the loan amount is the interest, within a cent of rounding
        // on each side.
        QVERIFY(std::abs(numberIn(child<QLabel>(*form, "totalPaymentValue")->text()) -
                         numberIn(child<QLabel>(*form, "loanAmountValue")->text()) - interest) <
                0.011);
        // All payments less the amount borrowed is the same interest, which shows where the two
        // totals part.
        QVERIFY(std::abs(numberIn(child<QLabel>(*totals, "totalPaidValue")->text()) -
                         numberIn(child<QLabel>(*totals, "amountBorrowedValue")->text()) -
                         interest) < 0.011);
        // The note lies above the by-year grid and does not cover it.
        QVERIFY(child<QLabel>(*totals, "summaryTotalNote")->geometry().bottom() <
                child<QTableView>(*totals, "yearGrid")->y());
    }

    // The answer leaves the extra payments out; the page says so while
    // the loan has any.
    void theAnswerSaysWhenItLeavesOutExtraPayments_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("said");
        // Columns: the extra-payment edit, its text, and whether the note should show.
        addRow("none", "extraMonthlyEdit", "0", false);
        addRow("monthly", "extraMonthlyEdit", "25", true);
        addRow("yearly", "extraYearlyEdit", "500", true);
        addRow("once", "extraOnceEdit", "1000", true);
        // An extra of zero written with decimals, or text that is not a number, counts as no
        // extra.
        addRow("zero written otherwise", "extraOnceEdit", "0.00", false);
        addRow("unreadable", "extraYearlyEdit", "lots", false);
    }
    void theAnswerSaysWhenItLeavesOutExtraPayments()
    {
        QFETCH(QString, field);
        QFETCH(QString, amount);
        QFETCH(bool, said);
        child<QLineEdit>(*form, field)->setText(amount);
        findAffordable("300");
        // The answer is the same with or without extras, since the search leaves them out.
        QCOMPARE(child<QLabel>(*totals, "affordableAmountValue")->text(), "$12,062.17");
        QCOMPARE(child<QLabel>(*totals, "extrasLeftOutNote")->isVisible(), said);
        // The note keeps its text while hidden; only its visibility depends on the extras.
        QCOMPARE(child<QLabel>(*totals, "extrasLeftOutNote")->text(),
                 "The amount found leaves out the extra payments: with them, the monthly payment "
                 "is higher.");
        // The note pushes the grid down rather than covering it.
        if (said)
            QVERIFY(child<QLabel>(*totals, "extrasLeftOutNote")->geometry().bottom() <
                    child<QTableView>(*totals, "yearGrid")->y());

        // A budget of 0 is refused, and the note goes with the answer.
        findAffordable("0");
        QVERIFY(!child<QLabel>(*totals, "extrasLeftOutNote")->isVisible());
    }

    // A budget refused as typed takes the last answer away with it.
    void aRefusedBudgetClearsTheAnswer_data()
    {
        QTest::addColumn<QString>("budget");
        // Each row is a budget that fails to parse as a number.
        addRow("letters", "three hundred");
        addRow("empty", "");
        addRow("two points", "3.0.0");
    }
    void aRefusedBudgetClearsTheAnswer()
    {
        QFETCH(QString, budget);
        // An extra payment makes the note show with the first answer, so the test can see the
        // refusal hide it.
        child<QLineEdit>(*form, "extraMonthlyEdit")->setText("25");
        findAffordable("300");
        QVERIFY(child<QPushButton>(*totals, "useAmountButton")->isEnabled());
        findAffordable(budget);
        QCOMPARE(boxes->messages, QStringList{notNumeric});
        QCOMPARE(child<QLabel>(*totals, "affordableAmountValue")->text(), QString());
        QCOMPARE(child<QLabel>(*totals, "affordableBorrowedValue")->text(), QString());
        QVERIFY(!child<QPushButton>(*totals, "useAmountButton")->isEnabled());
        QVERIFY(!child<QLabel>(*totals, "extrasLeftOutNote")->isVisible());
        // The button is disabled, so the click does nothing: the loan amount stays at its default
        // and no schedule is computed.
        click(child<QPushButton>(*totals, "useAmountButton"));
        QCOMPARE(child<QLineEdit>(*form, "loanAmountEdit")->text(), "10000");
        QCOMPARE(form->schedule().recordCount(), 0);
    }

    void aRefusedLoanTermStopsTheSearch()
    {
        findAffordable("300");
        QVERIFY(child<QPushButton>(*totals, "useAmountButton")->isEnabled());
        child<QLineEdit>(*form, "interestRateEdit")->setText("six");
        findAffordable("300");
        QCOMPARE(boxes->messages, QStringList{notNumeric});
        // The unreadable rate is reset to 0 and focused for retyping, and the old answer is
        // cleared.
        QCOMPARE(child<QLineEdit>(*form, "interestRateEdit")->text(), "0");
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(*form, "interestRateEdit"));
        QCOMPARE(child<QLabel>(*totals, "affordableAmountValue")->text(), QString());
        QVERIFY(!child<QPushButton>(*totals, "useAmountButton")->isEnabled());
    }

    void enterInTheBudgetFindsWithoutComputing()
    {
        child<QLineEdit>(*totals, "budgetEdit")->setFocus();
        QTest::keyClicks(child<QLineEdit>(*totals, "budgetEdit"), "300");
        // Return in the budget edit runs Find, as the button does.
        QTest::keyClick(child<QLineEdit>(*totals, "budgetEdit"), Qt::Key_Return);
        QCOMPARE(child<QLabel>(*totals, "affordableAmountValue")->text(), "$12,062.17");
        // Finding by Enter, too, computes no schedule.
        QCOMPARE(form->schedule().recordCount(), 0);
    }

    // The deal as a dealer's worksheet has it and the contract's box, worked
    // by hand; the box is that of the schedule without extra payments.
    void theDealAndTheBoxAreThoseOfTheComputation_data()
    {
        // Pairs of object name and text; "upfront" checks the box whatever its text, and "taxBase"
        // takes the list index from its text.
        QTest::addColumn<QStringList>("fields"); // object name, text, ...
        QTest::addColumn<QStringList>("deal");   // caption, figure, ...
        // The box's four figures in boxFigure's order, or empty to skip the box.
        QTest::addColumn<QStringList>("box");
        addRow("the defaults: the price is the loan amount", QStringList(),
               QStringList{"Price",
                           "$10,000.00",
                           "Rebate",
                           "$0.00",
                           "Tax base",
                           "Price",
                           "Taxable amount",
                           "$10,000.00",
                           "Sales tax",
                           "$0.00",
                           "Tax and fees",
                           "financed",
                           "Out-the-door price",
                           "$10,000.00",
                           "Cash at signing",
                           "$0.00",
                           "Amount borrowed",
                           "$10,000.00",
                           "Prepaid finance charge",
                           "$0.00",
                           "Amount financed",
                           "$10,000.00",
                           "Total cost",
                           "$11,192.02"},
               QStringList{"6.000%", "$1,192.02", "$10,000.00", "$11,192.02"});
        // Worked by hand: 10,000 − 1,000 rebate + 525 tax + 500 + 250 fees = 10,275 out the door;
        // less 2,000 down plus the 300 loan fee borrows 8,575; less that fee, 8,275 is financed.
        addRow("rebate, fees and a loan fee, financed",
               QStringList{"rebateEdit", "1000", "taxableFeesEdit", "500", "otherFeesEdit", "250",
                           "loanFeeEdit", "300", "salesTaxEdit", "5", "downPaymentEdit", "2000"},
               QStringList{"Price",           "$10,000.00",      "Rebate",
                           "$1,000.00",       "Taxable amount",  "$10,500.00",
                           "Sales tax",       "$525.00",         "Taxable fees",
                           "$500.00",         "Other fees",      "$250.00",
                           "Loan fee",        "$300.00",         "Out-the-door price",
                           "$10,275.00",      "Cash at signing", "$2,000.00",
                           "Amount borrowed", "$8,575.00",       "Prepaid finance charge",
                           "($300.00)",       "Amount financed", "$8,275.00"},
               QStringList());
        // The tax base is 10,000 − 3,000 = 7,000, so the tax is 700; paid at signing with the 200
        // fee, that is 900 in cash, and 7,000 is borrowed.
        addRow("tax and fees paid at signing, taxed after the trade-in",
               QStringList{"tradeInEdit", "3000", "salesTaxEdit", "10", "otherFeesEdit", "200",
                           "upfront", "", "taxBase", "1"},
               QStringList{"Trade-in value", "$3,000.00", "Tax base", "Less Trade-in",
                           "Taxable amount", "$7,000.00", "Sales tax", "$700.00", "Tax and fees",
                           "paid at signing", "Cash at signing", "$900.00", "Amount borrowed",
                           "$7,000.00", "Amount financed", "$7,000.00"},
               QStringList());
    }
    void theDealAndTheBoxAreThoseOfTheComputation()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, deal);
        QFETCH(QStringList, box);
        // Walks the pairs two at a time; fields of an even length is assumed.
        for (qsizetype i = 0; i < fields.size(); i += 2) {
            if (fields[i] == "upfront")
                input<QCheckBox>(*form, "upfrontCheckBox")->setChecked(true);
            else if (fields[i] == "taxBase")
                input<QComboBox>(*form, "taxBaseList")->setCurrentIndex(fields[i + 1].toInt());
            else
                input<QLineEdit>(*form, fields[i])->setText(fields[i + 1]);
        }
        compute();
        QCOMPARE(boxes->messages, QStringList());
        for (qsizetype i = 0; i < deal.size(); i += 2)
            QCOMPARE(dealFigure(deal[i]), deal[i + 1]);
        // An empty box list checks no box figure.
        for (int cell = 0; cell < box.size(); ++cell)
            QCOMPARE(boxFigure(cell), box[cell]);
        // What the worksheet borrows and its total cost are the totals' own;
        // it ends on the box's amount financed, which adds up to the box's
        // total of payments to the cent.
        QCOMPARE(dealFigure("Amount borrowed"),
                 child<QLabel>(*totals, "amountBorrowedValue")->text());
        QCOMPARE(dealFigure("Total cost"), child<QLabel>(*totals, "totalCostValue")->text());
        QCOMPARE(dealFigure("Amount financed"), boxFigure(2));
        // Finance charge plus amount financed equals the total of payments within half a cent.
        QVERIFY(std::abs(numberIn(boxFigure(1)) + numberIn(boxFigure(2)) - numberIn(boxFigure(3))) <
                0.005);
        // Amount financed plus the loan fee gives back the amount borrowed, as 8,275 + 300 = 8,575
        // in the second row.
        QVERIFY(std::abs(numberIn(boxFigure(2)) + numberIn(dealFigure("Loan fee")) -
                         numberIn(dealFigure("Amount borrowed"))) < 0.005);
    }

    // The box describes the payments as scheduled: extra payments leave it
    // as it is; rows deleted from the grid change neither it nor the deal.
    void theBoxLeavesOutExtraAndDeletedPayments()
    {
        compute();
        const QStringList plain = {boxFigure(0), boxFigure(1), boxFigure(2), boxFigure(3),
                                   dealFigure("Out-the-door price")};
        child<QLineEdit>(*form, "extraMonthlyEdit")->setText("100");
        compute();
        const QStringList withExtras = {boxFigure(0), boxFigure(1), boxFigure(2), boxFigure(3),
                                        dealFigure("Out-the-door price")};
        // Extra payments change neither the box nor the out-the-door price.
        QCOMPARE(withExtras, plain);
        // Yet the box's total of payments now differs from all payments made, which include the
        // extras.
        QVERIFY(boxFigure(3) != child<QLabel>(*totals, "totalPaidValue")->text());
        const int rows = form->schedule().recordCount();
        scheduleGrid(*form)->setCurrentIndex(scheduleGrid(*form)->model()->index(3, 0));
        QTest::keyClick(scheduleGrid(*form), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(form->schedule().recordCount(), rows - 1);
        const QStringList afterDelete = {boxFigure(0), boxFigure(1), boxFigure(2), boxFigure(3),
                                         dealFigure("Out-the-door price")};
        // Deleting a grid row leaves the box and the worksheet as computed.
        QCOMPARE(afterDelete, plain);
    }

    // At the window's size the page scrolls down rather than crowd: the
    // by-year grid of a seven-year loan that touches eight calendar years
    // shows every year once the page is scrolled to it.
    void theYearsOfASevenYearLoanShowWhole()
    {
        child<QLineEdit>(*form, "termEdit")->setText("84");
        compute();
        // 84 payments from September 2011 touch eight years: 4 in 2011, 12 in each of 2012 to
        // 2017, and 8 in 2018.
        QCOMPARE(child<QTableView>(*totals, "yearGrid")->model()->rowCount(), 8);
        auto* scroller = child<QScrollArea>(*form, "totalsScrollArea");
        // The page is taller than its view, so it scrolls vertically but never sideways.
        QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
        QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);
        scroller->ensureWidgetVisible(child<QTableView>(*totals, "yearGrid"), 0, 0);
        const QRect grid(
            child<QTableView>(*totals, "yearGrid")->mapTo(scroller->viewport(), QPoint(0, 0)),
            child<QTableView>(*totals, "yearGrid")->size());
        // Once scrolled to, the whole grid fits in the scroll area's view.
        QVERIFY2(scroller->viewport()->rect().contains(grid),
                 qPrintable(QString::number(grid.top())));
        // The grid itself needs no scrolling: its last row lies inside its own viewport.
        QCOMPARE(child<QTableView>(*totals, "yearGrid")->verticalScrollBar()->maximum(), 0);
        const QAbstractItemModel* years = child<QTableView>(*totals, "yearGrid")->model();
        const int lastRow = years->rowCount() - 1;
        QVERIFY(
            child<QTableView>(*totals, "yearGrid")->visualRect(years->index(lastRow, 0)).bottom() <
            child<QTableView>(*totals, "yearGrid")->viewport()->height());
    }

    // Every caption shows whole and no control covers another, even with
    // amounts in the millions.
    void everyTextOfTheTabShowsWhole()
    {
        child<QLineEdit>(*form, "loanAmountEdit")->setText("9876543.21");
        child<QLineEdit>(*form, "termEdit")->setText("360");
        child<QLineEdit>(*form, "extraMonthlyEdit")->setText("10000");
        compute();
        // A large budget and amounts in the millions give the widest figures the page must fit.
        findAffordable("99999.99");
        QCOMPARE(boxes->messages, QStringList());
        const QList<QWidget*> parents = {totals, child<QGroupBox>(*totals, "affordabilityBox")};
        for (QWidget* parent : parents) {
            // Only direct children are compared, as siblings of one layout; the page and the
            // affordability group are checked apart.
            const QList<QWidget*> controls =
                parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* control : controls) {
                if (control->isHidden())
                    continue;
                // Each visible control lies within its parent.
                QVERIFY2(parent->rect().contains(control->geometry()),
                         qPrintable(control->objectName()));
                if (const auto* label = qobject_cast<QLabel*>(control))
                    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                                 label->width(),
                             qPrintable(label->text()));
                // No two visible siblings overlap.
                for (QWidget* other : controls)
                    QVERIFY2(other == control || other->isHidden() ||
                                 !other->geometry().intersects(control->geometry()),
                             qPrintable(control->objectName() + " and " + other->objectName()));
            }
        }
    }

    // The worksheet ends as the contract itemizes its amount financed, on
    // the box's own figure; no caption of the page names two figures.
    void theWorksheetEndsOnTheBoxsAmountFinanced()
    {
        computeTheBuyersDeal();
        QStringList lastLines;
        // The worksheet's last three lines, read as a screen reader names them.
        for (const QLabel* value : worksheet().mid(worksheet().size() - 3))
            lastLines << spokenName(value);
        QCOMPARE(lastLines,
                 QStringList({"Amount borrowed: $34,158.93", "Prepaid finance charge: ($595.00)",
                              "Amount financed: $33,563.93"}));
        QCOMPARE(boxFigure(2), "$33,563.93");
        QCOMPARE(child<QLabel>(*totals, "amountBorrowedValue")->text(), "$34,158.93");
        QCOMPARE(spokenName(child<QLabel>(*totals, "aprValue")), "ANNUAL PERCENTAGE RATE: 7.525%");

        QHash<QString, QString> figureOfCaption;
        for (const window::FigureLabel* figure : totals->findChildren<window::FigureLabel*>()) {
            if (figure->text().isEmpty())
                continue;
            // Captions are lowercased so the worksheet's "Amount financed" and the box's "Amount
            // Financed" count as the same caption.
            const QString caption = figure->caption().toLower();
            // A caption seen twice must name the same figure both times.
            QVERIFY2(
                !figureOfCaption.contains(caption) || figureOfCaption[caption] == figure->text(),
                qPrintable(caption + ": " + figureOfCaption[caption] + " and " + figure->text()));
            figureOfCaption[caption] = figure->text();
        }
        QCOMPARE(figureOfCaption.value("amount financed"), "$33,563.93");
    }

    // Every figure of the page is named "caption: value" for a screen
    // reader, anew at each computation, and says what it counts in a tooltip
    // that wraps and in its description.
    void eachFigureIsNamedByCaptionAndValue_data()
    {
        QTest::addColumn<QString>("name"); // object name
        // Columns: object name, index among labels of that name, caption, and whether the figure
        // changes with the loan amount.
        QTest::addColumn<int>("nth");      // among those of its name
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("followsThePrice");
        addRow("amount borrowed", "amountBorrowedValue", 0, "Amount borrowed", true);
        addRow("sales tax", "salesTaxAmountValue", 0, "Sales tax", true);
        addRow("payments", "paymentCountValue", 0, "Payments", false);
        addRow("paid off", "payoffValue", 0, "Paid off", false);
        addRow("all payments", "totalPaidValue", 0, "All payments", true);
        addRow("total interest", "totalInterestPaidValue", 0, "Total interest", true);
        addRow("total cost", "totalCostValue", 0, "Total cost of the vehicle", true);
        addRow("extras save", "extrasSaveValue", 0, "Extra payments save", false);
        const char* lines[] = {
            "Price",           "Rebate",         "Trade-in value",  "Owed on the trade-in",
            "Tax base",        "Taxable amount", "Sales tax",       "Taxable fees",
            "Other fees",      "Loan fee",       "Tax and fees",    "Out-the-door price",
            "Cash at signing", "Total cost",     "Amount borrowed", "Prepaid finance charge",
            "Amount financed"};
        const QStringList followers = {
            "Price",           "Taxable amount",  "Sales tax",         "Total cost",
            "Amount borrowed", "Amount financed", "Out-the-door price"};
        // One row per worksheet line; the buyer's deal fills every line, so line is also its index
        // among the worksheet's labels.
        for (int line = 0; line < int(std::size(lines)); ++line)
            QTest::addRow("worksheet: %s", lines[line])
                << "worksheetValue" << line << lines[line] << followers.contains(lines[line]);
        addRow("box: APR", "aprValue", 0, "ANNUAL PERCENTAGE RATE", true);
        addRow("box: finance charge", "financeChargeValue", 0, "FINANCE CHARGE", true);
        addRow("box: amount financed", "disclosedAmountFinancedValue", 0, "Amount Financed", true);
        addRow("box: total of payments", "totalOfPaymentsValue", 0, "Total of Payments", true);
    }
    void eachFigureIsNamedByCaptionAndValue()
    {
        QFETCH(QString, name);
        QFETCH(int, nth);
        QFETCH(QString, caption);
        QFETCH(bool, followsThePrice);
        // The buyer's deal fills every figure, so none is blank when checked.
        computeTheBuyersDeal();
        const QList<QLabel*> named = totals->findChildren<QLabel*>(name);
        QVERIFY(nth < named.size());
        const QLabel* figure = named[nth];
        const QString before = figure->text();
        QVERIFY(!before.isEmpty());
        // The spoken name joins caption and text with ": ".
        QCOMPARE(spokenName(figure), caption + ": " + before);
        QVERIFY2(hasWrappingTip(figure), qPrintable(figure->toolTip()));
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(figure))
                     ->text(QAccessible::Description),
                 tipText(figure));

        child<QLineEdit>(*form, "loanAmountEdit")->setText("33000");
        // Raising the loan amount from 32,000 to 33,000 changes exactly the figures marked to
        // follow the price.
        compute();
        QCOMPARE(figure->text() != before, followsThePrice);
        // The name follows the new text after each computation.
        QCOMPARE(spokenName(figure), caption + ": " + figure->text());
    }

    // The two answers are told apart by name, and each names its figure.
    void theAffordabilityAnswersHaveNamesOfTheirOwn()
    {
        findAffordable("450");
        const QLabel* amount = child<QLabel>(*totals, "affordableAmountValue");
        const QLabel* borrowed = child<QLabel>(*totals, "affordableBorrowedValue");
        // The two answers take different captions.
        QCOMPARE(spokenName(amount), "Loan amount: " + amount->text());
        QCOMPARE(spokenName(borrowed), "Amount to borrow: " + borrowed->text());
        for (const QWidget* answer :
             {static_cast<const QWidget*>(amount), static_cast<const QWidget*>(borrowed),
              static_cast<const QWidget*>(child<QLineEdit>(*totals, "budgetEdit"))})
            QVERIFY2(hasWrappingTip(answer), qPrintable(answer->objectName()));

        // A new rate gives a new answer, whose name must follow it.
        child<QLineEdit>(*form, "interestRateEdit")->setText("3");
        const QString before = spokenName(amount);
        findAffordable("450");
        QVERIFY(spokenName(amount) != before);
        QCOMPARE(spokenName(amount), "Loan amount: " + amount->text());
        // A refused budget clears the answer, and the name keeps only its caption.
        findAffordable("");
        QCOMPARE(spokenName(amount), "Loan amount");
    }

    // A figure wider than its room is cut with "…", never bare at the
    // label's edge; a screen reader still hears it whole.
    void anAbsurdAmountIsCutWithAnEllipsis()
    {
        child<QLineEdit>(*form, "loanAmountEdit")->setText("987654321987");
        compute();
        QCOMPARE(boxes->messages, QStringList());
        auto* figure = child<window::FigureLabel>(*totals, "amountBorrowedValue");
        // The full text keeps every digit, grouped.
        QCOMPARE(figure->text(), "$987,654,321,987.00");
        QVERIFY(figure->fontMetrics().horizontalAdvance(figure->text()) > figure->width());
        QVERIFY2(figure->shownText().endsWith(u'\u2026'), qPrintable(figure->shownText()));
        // The visible part is a prefix of the full text, so the cut is only at the end.
        QVERIFY(figure->text().startsWith(figure->shownText().chopped(1)));
        QVERIFY(figure->fontMetrics().horizontalAdvance(figure->shownText()) <= figure->width());
        // The accessible name uses the full text, not the cut one.
        QCOMPARE(spokenName(figure), "Amount borrowed: $987,654,321,987.00");
        // An amount that fits shows whole.
        child<QLineEdit>(*form, "loanAmountEdit")->setText("25000");
        compute();
        QCOMPARE(figure->shownText(), figure->text());
    }

    // Each summary figure keeps its caption and says what it is; once
    // computed, its tooltip says where Totals shows the figure a buyer may
    // take it for, and follows each computation.
    void eachSummaryFigureSaysWhereTotalsHasTheOneItMayBeTakenFor_data()
    {
        QTest::addColumn<QString>("summary");
        // Columns: the summary figure's object name and the Totals figure its tooltip points to.
        QTest::addColumn<QString>("onTotals"); // object name, or worksheet caption
        addRow("loan amount: what is borrowed", "loanAmountValue", "amountBorrowedValue");
        addRow("term: the payments", "loanTermValue", "paymentCountValue");
        addRow("rate: the APR", "interestRateValue", "aprValue");
        addRow("monthly payment: all payments", "monthlyPaymentValue", "totalPaidValue");
        addRow("interest: the finance charge", "totalInterestValue", "financeChargeValue");
        addRow("total payment: all payments", "totalPaymentValue", "totalPaidValue");
        addRow("down payment: cash at signing", "downPaymentValue", "Cash at signing");
        addRow("trade-in: what is owed on it", "tradeInValue", "Owed on the trade-in");
        addRow("sales tax: its amount", "salesTaxValue", "salesTaxAmountValue");
    }
    void eachSummaryFigureSaysWhereTotalsHasTheOneItMayBeTakenFor()
    {
        QFETCH(QString, summary);
        QFETCH(QString, onTotals);
        const QLabel* figure = child<QLabel>(*form, summary);
        const QString beforeComputing = tipText(figure);
        QVERIFY2(hasWrappingTip(figure), qPrintable(figure->toolTip()));
        // Before any computation the tooltip only says what the figure is and points nowhere.
        QVERIFY(!beforeComputing.contains("Totals"));

        computeTheBuyersDeal();
        // After computing, the tooltip keeps its first sentence and appends a pointer, ending "on
        // Totals:" with the figure's current text.
        QVERIFY2(tipText(figure).startsWith(beforeComputing + ' '), qPrintable(tipText(figure)));
        QVERIFY2(tipText(figure).endsWith("on Totals: " + totalsFigure(onTotals) + '.'),
                 qPrintable(tipText(figure)));
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(figure))
                     ->text(QAccessible::Description),
                 tipText(figure));

        // These inputs change every figure the summary tips point to, so a tip that kept old text
        // would fail the check.
        const std::pair<const char*, const char*> retyped[] = {{"loanAmountEdit", "40000"},
                                                               {"tradeInOwedEdit", "4000"},
                                                               {"downPaymentEdit", "4000"},
                                                               {"loanFeeEdit", "0"}};
        for (const auto& [name, text] : retyped)
            input<QLineEdit>(*form, name)->setText(text);
        compute();
        QVERIFY2(tipText(figure).endsWith("on Totals: " + totalsFigure(onTotals) + '.'),
                 qPrintable(tipText(figure)));
    }
};

QTEST_MAIN(TotalsTabTest)
#include "TotalsTabTest.moc"
