/*
 * Drives calculator windows through their actions and checks the deal-comparison window that one
 * of them opens: its columns and rows, best marks, break-even rates, stale dimming, copy, CSV and
 * PDF output, and sizing. The anonymous-namespace helpers type a loan into a shown
 * CalculatorWindow and compute it. They open the comparison through compareDealsAction, find it
 * among the top-level widgets, and read the table model by row caption. Each test owns its
 * calculator windows in unique_ptrs, so they go when it ends. cleanup closes any comparison window
 * left over. The locale is fixed to US English so that figures such as "$0.00" and "20,000.00"
 * compare as text.
 */
#include "window/CompareDealsWindow.h"

#include "BoxRecorder.h"
#include "FormSteps.h"
#include "window/CalculatorWindow.h"
#include "window/CalculatorWindowList.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

using window::CalculatorWindow;

namespace {

using Windows = std::vector<std::unique_ptr<CalculatorWindow>>;

// A shown window with the loan typed in and computed.
std::unique_ptr<CalculatorWindow> computedWindow(const QString& amount, const QString& rate,
                                                 const QString& term = QStringLiteral("60"))
{
    // The window is built with no dependencies, so it uses its own defaults. The three edits are
    // filled, then the window is shown, and only then is the compute action triggered, so the deal
    // exists as a visible window with results.
    auto form = std::make_unique<CalculatorWindow>();
    child<QLineEdit>(*form, "loanAmountEdit")->setText(amount);
    child<QLineEdit>(*form, "interestRateEdit")->setText(rate);
    child<QLineEdit>(*form, "termEdit")->setText(term);
    form->show();
    child<QAction>(*form, "computeAction")->trigger();
    return form;
}

// Two deals alike but for their rates: the second is the cheaper.
Windows dearAndCheap()
{
    // Both loans are 20000 over the default 60 months, so only the rate (6.5 against 1.9) tells
    // them apart. Column 0 is the dearer deal and column 1 the cheaper.
    Windows forms;
    forms.push_back(computedWindow("20000", "6.5"));
    forms.push_back(computedWindow("20000", "1.9"));
    return forms;
}

// Triggers the action and then scans every top-level widget. A comparison window closed by an
// earlier cleanup can still be a top-level widget, only hidden, so the visibility test keeps it
// from being returned. Returns nullptr when no visible one exists.
window::CompareDealsWindow* openCompareDeals(CalculatorWindow& form)
{
    child<QAction>(form, "compareDealsAction")->trigger();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<window::CompareDealsWindow*>(widget);
            found && found->isVisible())
            return found;
    return nullptr;
}

const QAbstractItemModel& dealTable(const QWidget& compare)
{
    // Assumes a child QTableView named dealTable with a model set. The reference stays valid while
    // the comparison window lives, and later tests read it again after changing deals.
    return *child<QTableView>(compare, "dealTable")->model();
}

QStringList headings(const QAbstractItemModel& model)
{
    // The horizontal headers name the deals in column order, so the list also checks the order in
    // which the columns come.
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return texts;
}

int rowOf(const QAbstractItemModel& model, const QString& caption)
{
    // Rows are found by their vertical header text, not by position, so the tests do not depend on
    // where a figure sits. Returns -1 when no row carries the caption.
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString() == caption)
            return row;
    return -1;
}

QString cell(const QAbstractItemModel& model, const QString& caption, int column)
{
    return model.index(rowOf(model, caption), column).data().toString();
}

// Bold, a mark, and a screen reader told: colour alone is not enough.
bool markedBest(const QAbstractItemModel& model, const QString& caption, int column)
{
    // A cell counts as best only when it has all three signs together: a bold font, a trailing
    // check mark in its text, and "best" in its accessible text.
    const QModelIndex index = model.index(rowOf(model, caption), column);
    const bool bold = index.data(Qt::FontRole).value<QFont>().bold();
    const bool mark = index.data().toString().endsWith(QStringLiteral("\u2713"));
    const bool said =
        index.data(Qt::AccessibleTextRole).toString().contains(QStringLiteral("best"));
    // A partial mark still makes the function return false, but the warning names the cell so that
    // the failing check can be told apart from a plain "not best".
    if (bold != mark || mark != said)
        qWarning("Best marked in part only: %s", qPrintable(index.data().toString()));
    return bold && mark && said;
}

QString loanName(const CalculatorWindow& form)
{
    // Names follow the window list's numbering ("Loan 3" for number 3). A window missing from the
    // list yields an empty string.
    for (const auto& entry : window::CalculatorWindowList::instance().windows())
        if (entry.window == &form)
            return QStringLiteral("Loan %1").arg(entry.number);
    return {};
}

void closeCompareDeals()
{
    // Closes every comparison window, hidden or not. processEvents lets the closes take effect
    // before the next test opens its own.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<window::CompareDealsWindow*>(widget))
            found->close();
    QApplication::processEvents();
}

} // namespace

class CompareDealsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The expected texts rely on the US English format: comma grouping, "$", and "." as the
    // decimal point.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { closeCompareDeals(); }

    void oneWindowIsOneColumnNamedInOpeningOrder()
    {
        auto form = computedWindow("20000", "5");
        auto* compare = openCompareDeals(*form);
        QVERIFY(compare);
        const auto& model = dealTable(*compare);
        QCOMPARE(headings(model), QStringList{loanName(*form)});
        QCOMPARE(model.rowCount(), 14);
        // Alone, a deal is the best of nothing: no mark.
        QVERIFY(!markedBest(model, "Amount financed", 0));
        QVERIFY(!markedBest(model, "Total cost", 0));
        // A lone deal is the cheapest by definition, so its break-even cell reads "cheapest"
        // instead of a rate.
        QCOMPARE(cell(model, "Break-even rate", 0), QStringLiteral("cheapest"));
    }

    void theCheaperDealIsMarkedAndTheOtherGetsItsBreakEvenRate()
    {
        // The comparison is opened from the first window, yet it shows both deals, in opening
        // order.
        const Windows forms = dearAndCheap();
        auto* compare = openCompareDeals(*forms[0]);
        const auto& model = dealTable(*compare);
        QCOMPARE(headings(model), (QStringList{loanName(*forms[0]), loanName(*forms[1])}));
        for (const char* caption : {"APR", "Monthly payment", "Total interest", "Total cost"}) {
            QVERIFY2(!markedBest(model, caption, 0), caption);
            QVERIFY2(markedBest(model, caption, 1), caption);
        }
        // A figure every deal shares tells nothing: no mark; figures where
        // more is not worse, none either.
        QVERIFY(!markedBest(model, "Cash at signing", 0));
        QVERIFY(!markedBest(model, "Cash at signing", 1));
        QVERIFY(!markedBest(model, "Rate", 1));
        // Amounts with the locale's currency symbol, rates and months without.
        QCOMPARE(cell(model, "Costs more than the cheapest by", 1), QStringLiteral("$0.00"));
        // With equal amounts and terms, the dearer deal breaks even only at the cheaper deal's own
        // rate of 1.9%.
        QCOMPARE(cell(model, "Break-even rate", 0), QStringLiteral("1.900%"));
        QCOMPARE(cell(model, "Break-even rate", 1), QStringLiteral("cheapest"));
        // The dearer deal changes, the cheapest not: its rate is found anew.
        child<QLineEdit>(*forms[0], "loanAmountEdit")->setText("19000");
        child<QAction>(*forms[0], "computeAction")->trigger();
        QVERIFY(markedBest(model, "Total cost", 1));
        QCOMPARE(cell(model, "Break-even rate", 0), QStringLiteral("3.972%"));
    }

    void sixWindowsFollowTheirComputations()
    {
        Windows forms;
        // Rates run from 2% to 7%, so column 0 (2%) starts as the cheapest.
        for (int i = 0; i < 6; ++i)
            forms.push_back(computedWindow("15000", QString::number(2 + i)));
        // The comparison is opened from the fourth window, but all six deals still appear, and the
        // last column is the sixth window.
        auto* compare = openCompareDeals(*forms[3]);
        const auto& model = dealTable(*compare);
        QCOMPARE(model.columnCount(), 6);
        QCOMPARE(headings(model).last(), loanName(*forms[5]));
        QVERIFY(markedBest(model, "Total cost", 0));
        // The last window becomes the cheapest: the mark moves at its compute.
        child<QLineEdit>(*forms[5], "interestRateEdit")->setText("1");
        // Editing a field without computing turns the heading stale at once. The figures and the
        // mark stay until the compute.
        QVERIFY(headings(model).last().contains("out of date"));
        child<QAction>(*forms[5], "computeAction")->trigger();
        QCOMPARE(headings(model).last(), loanName(*forms[5]));
        QVERIFY(markedBest(model, "Total cost", 5));
        QVERIFY(!markedBest(model, "Total cost", 0));
        // A window that has not computed has no column.
        auto fresh = std::make_unique<CalculatorWindow>();
        QCOMPARE(model.columnCount(), 6);
        fresh->show();
        child<QAction>(*fresh, "computeAction")->trigger();
        QCOMPARE(model.columnCount(), 7);
        QCOMPARE(headings(model).last(), loanName(*fresh));
    }

    // Six deals print on one landscape page, one deal on a portrait one.
    void theTablePrintsOnOnePage()
    {
        Windows forms;
        for (int i = 0; i < 6; ++i)
            forms.push_back(computedWindow("15000", QString::number(2 + i)));
        // One comparison window serves both prints. Popping the unique_ptrs destroys the
        // calculator windows, and processEvents lets the table drop their columns before printing.
        auto* compare = openCompareDeals(*forms[0]);
        QTemporaryDir folder;
        for (const int shown : {6, 1}) {
            while (static_cast<int>(forms.size()) > shown)
                forms.pop_back();
            QApplication::processEvents();
            const QString path = folder.filePath(QStringLiteral("deals%1.pdf").arg(shown));
            {
                // The writer lives in its own block, so it is destroyed and its file finished
                // before the file is read below.
                QPdfWriter pdf(path);
                pdf.setPageSize(QPageSize(QPageSize::A4));
                compare->paintTable(pdf);
                // More than four deals turn the page to landscape: six print in landscape, one in
                // portrait.
                QCOMPARE(pdf.pageLayout().orientation(),
                         shown > 4 ? QPageLayout::Landscape : QPageLayout::Portrait);
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // Each page object holds "/Type /Page" followed by a newline, a return, a slash or
            // ">". Matching only these forms leaves out "/Type /Pages", so the sum counts pages
            // and must be exactly one.
            QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                         bytes.count("/Type /Page/") + bytes.count("/Type /Page>"),
                     1);
        }
    }

    void aWindowClosedWhileItShowsLeavesTheTable()
    {
        auto form = computedWindow("20000", "5");
        // The new window is registered as a comparison window of the form. Computing it adds the
        // second column.
        child<QAction>(*form, "newWindowAction")->trigger();
        QCOMPARE(form->comparisonWindows().size(), 1u);
        CalculatorWindow& other = *form->comparisonWindows().front();
        child<QAction>(other, "computeAction")->trigger();
        auto* compare = openCompareDeals(*form);
        const auto& model = dealTable(*compare);
        QCOMPARE(model.columnCount(), 2);
        const BoxRecorder boxes; // the new window's defaults are not saved
        other.close();
        // The column goes when the window has closed, which may be after close() returns, so the
        // test polls the model.
        QVERIFY(QTest::qWaitFor([&] { return model.columnCount() == 1; }));
        QCOMPARE(headings(model), QStringList{loanName(*form)});
        // Its opener goes too, taking a computed window of its own with it:
        // the window outlives no calculator window.
        child<QAction>(*form, "duplicateLoanAction")->trigger();
        QCOMPARE(model.columnCount(), 2);
        form.reset();
        // openCompareDealsCount counts hidden comparison windows too, so only destroying the
        // window, not just hiding it, brings the count to zero.
        QTRY_VERIFY(openCompareDealsCount() == 0);
    }

    void aRefusedComputeKeepsTheLastDealOutOfDate()
    {
        const BoxRecorder boxes;
        Windows forms;
        forms.push_back(computedWindow("20000", "5"));
        // "abc" is refused with one message box and leaves the second window with no column.
        forms.push_back(computedWindow("abc", "5"));
        QCOMPARE(boxes.messages.size(), 1);
        auto* compare = openCompareDeals(*forms[0]);
        const auto& model = dealTable(*compare);
        QCOMPARE(headings(model), QStringList{loanName(*forms[0])});
        const QString price = cell(model, "Amount financed", 0);
        // A negative amount is refused too. The column remains, marked "(out of date)" on a second
        // heading line, and its figures keep the last good compute.
        child<QLineEdit>(*forms[0], "loanAmountEdit")->setText("-1");
        child<QAction>(*forms[0], "computeAction")->trigger();
        QCOMPARE(boxes.messages.size(), 2);
        QCOMPARE(headings(model), QStringList{loanName(*forms[0]) + "\n(out of date)"});
        QCOMPARE(cell(model, "Amount financed", 0), price);
    }

    void aSavedLoanIsNamedByItsFile()
    {
        QTemporaryDir folder;
        BoxRecorder boxes;
        auto form = computedWindow("20000", "5");
        auto* compare = openCompareDeals(*form);
        // The save dialog's answer is queued before the action, so saving goes ahead without a
        // user. The heading then becomes the file name alone, without its folder.
        boxes.fileAnswers << folder.filePath("car.loan");
        child<QAction>(*form, "saveLoanAsAction")->trigger();
        QCOMPARE(headings(dealTable(*compare)), QStringList{"car.loan"});
    }

    // Copied, the marks stay, as amortize's text keeps its stars, and a
    // last line says what they mean; CSV keeps plain figures.
    void theTableCopiesWithMarksAndExportsWithout()
    {
        QTemporaryDir folder;
        BoxRecorder boxes;
        const Windows forms = dearAndCheap();
        auto* compare = openCompareDeals(*forms[0]);
        child<QPushButton>(*compare, "copyDealsButton")->click();
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        // The first line starts with an empty cell above the row captions, then one deal per
        // tab-separated column.
        QCOMPARE(lines[0], "\t" + loanName(*forms[0]) + "\t" + loanName(*forms[1]));
        QCOMPARE(lines[1], QStringLiteral("Price\t20,000.00\t20,000.00"));
        QVERIFY(lines[12].startsWith(QStringLiteral("Total cost\t")));
        // Only the cheaper deal's Total cost carries the check mark, after a space.
        QVERIFY(!lines[12].section('\t', 1, 1).contains(QStringLiteral("\u2713")));
        QVERIFY(lines[12].section('\t', 2, 2).endsWith(QStringLiteral(" \u2713")));
        QVERIFY(lines[13].startsWith(QStringLiteral("Costs more than the cheapest by\t")));
        QCOMPARE(lines[14], QStringLiteral("Break-even rate\t1.900%\tcheapest"));
        // The line after the last figure is the legend, word for word as the window shows it.
        QCOMPARE(lines[15], child<QLabel>(*compare, "dealLegendLabel")->text());
        boxes.fileAnswers << folder.filePath("deals.csv");
        child<QPushButton>(*compare, "exportDealsButton")->click();
        QFile file(folder.filePath("deals.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const QList<QByteArray> csv = text.split('\n');
        // In the CSV the first heading cell reads "figure". Amounts drop the grouping commas and
        // the currency sign, rates drop "%", and no check mark is written.
        QCOMPARE(csv[0], ("figure," + loanName(*forms[0]) + "," + loanName(*forms[1])).toUtf8());
        QCOMPARE(csv[1], QByteArray("Price,20000.00,20000.00"));
        QCOMPARE(csv[14], QByteArray("Break-even rate,1.900,cheapest"));
        QVERIFY(!text.contains("\u2713"));
    }

    // A loan at so high a rate that its one payment passes 10^12: its
    // amounts without cents read "—", not "none", which says a figure
    // does not exist.
    void anAmountWithoutCentsReadsADash()
    {
        Windows forms;
        // One billion at 2,000,000% over 1200 months: the amounts too large to show with cents
        // read as a dash, while its break-even rate reads "none".
        forms.push_back(computedWindow("1000000000", "2000000", "1200"));
        forms.push_back(computedWindow("20000", "5"));
        const auto& model = dealTable(*openCompareDeals(*forms[0]));
        for (const char* caption :
             {"Total interest", "Total cost", "Costs more than the cheapest by"})
            QCOMPARE(cell(model, caption, 0), QStringLiteral("\u2014"));
        QCOMPARE(cell(model, "Break-even rate", 0), QStringLiteral("none"));
    }

    // The line above the table names the cheapest deal and, to the cent,
    // how much less it costs than the next; the legend says what the mark
    // means. Each deal is "amount rate months"; %1... name them in order.
    void theLineAboveTheTableNamesTheCheapest_data()
    {
        // Each deal is typed as "amount rate months". The verdict's %1, %2 and so on stand for the
        // deals' names in typing order.
        QTest::addColumn<QStringList>("deals");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("one deal") << QStringList{"30000 4.9 60"}
                                  << "%1 is the only deal: compute a loan in another window to "
                                     "compare it.";
        // 72 months at 4.9 % cost 800.74 more than 60; 6.5 % more still.
        QTest::newRow("the next of three")
            << QStringList{"30000 6.5 72", "30000 4.9 72", "30000 4.9 60"}
            << "%3 is the cheapest deal: it costs $800.74 less than the next, %2.";
        // Equal total costs name the first deal as the cheapest and say it ties with the other. No
        // sum is given.
        QTest::newRow("two alike") << QStringList{"30000 4.9 60", "30000 4.9 60"}
                                   << "%1 is the cheapest deal, at the same total cost as %2.";
    }
    void theLineAboveTheTableNamesTheCheapest()
    {
        QFETCH(QStringList, deals);
        QFETCH(QString, verdict);
        Windows forms;
        for (const QString& deal : deals) {
            const QStringList typed = deal.split(' ');
            forms.push_back(computedWindow(typed[0], typed[1], typed[2]));
        }
        // Replacing from the highest number down keeps "%1" from eating the start of a "%10" or a
        // longer placeholder.
        for (std::size_t i = forms.size(); i > 0; --i)
            verdict.replace(QStringLiteral("%%1").arg(i), loanName(*forms[i - 1]));
        auto* compare = openCompareDeals(*forms[0]);
        const auto* line = child<QLabel>(*compare, "dealVerdictLabel");
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), verdict);
        const auto* legend = child<QLabel>(*compare, "dealLegendLabel");
        QVERIFY(legend->isVisible());
        QVERIFY(legend->text().startsWith(QStringLiteral("\u2713 ")));
        QVERIFY(legend->text().contains(QStringLiteral("best of its row")));
    }

    // A deal whose loan changed since it computed shows its last figures
    // dimmed, its marks withdrawn, until it computes again.
    void aStaleDealIsDimmedWithoutMarksUntilItComputes()
    {
        const Windows forms = dearAndCheap();
        auto* compare = openCompareDeals(*forms[0]);
        const auto& model = dealTable(*compare);
        // Stale cells are expected in exactly the palette's disabled text colour.
        const QColor dim = QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
        // A column counts as dimmed only when every cell and its heading use the disabled colour.
        const auto dimmed = [&](int column) {
            for (int row = 0; row < model.rowCount(); ++row)
                if (model.index(row, column).data(Qt::ForegroundRole).value<QBrush>().color() !=
                    dim)
                    return false;
            return model.headerData(column, Qt::Horizontal, Qt::ForegroundRole)
                       .value<QBrush>()
                       .color() == dim;
        };
        const auto marks = [&](int column) {
            int count = 0;
            for (int row = 0; row < model.rowCount(); ++row)
                count += model.index(row, column).data().toString().endsWith(QChar(0x2713));
            return count;
        };
        QVERIFY(!dimmed(0) && !dimmed(1));
        QVERIFY(marks(1) > 0);
        // Only the cheaper deal's rate is changed, without computing. That column dims and loses
        // its marks, and the other stays plain.
        child<QLineEdit>(*forms[1], "interestRateEdit")->setText("1.8");
        QVERIFY(dimmed(1));
        QVERIFY(!dimmed(0));
        QCOMPARE(marks(1), 0);
        // With the stale deal's marks withdrawn, the dearer deal is still not marked best: marks
        // go only to the least figure.
        QVERIFY(!markedBest(model, "Total cost", 0)); // it is not the least
        QVERIFY(child<QLabel>(*compare, "dealVerdictLabel")
                    ->text()
                    .startsWith(loanName(*forms[1]) + " (out of date) is the cheapest"));
        child<QPushButton>(*compare, "copyDealsButton")->click();
        // The stale deal's marks are gone from the copy as well, so the one check mark left is the
        // legend's.
        QCOMPARE(QApplication::clipboard()->text().count(QChar(0x2713)), 1); // the legend's
        child<QAction>(*forms[1], "computeAction")->trigger();
        QVERIFY(!dimmed(1));
        // After the compute the foreground role is left unset, not merely set to another colour.
        QVERIFY(!model.index(0, 1).data(Qt::ForegroundRole).isValid());
        QVERIFY(markedBest(model, "Total cost", 1));
    }

    // At the window's own size the table shows six deals whole, however
    // they came: the window grows with the table as deals compute.
    void sixDealsShowWithoutAHorizontalScrollBar()
    {
        Windows forms;
        forms.push_back(computedWindow("15000", "2"));
        // The comparison window is exposed while it holds a single deal. The five deals computed
        // later must widen it.
        auto* compare = openCompareDeals(*forms[0]);
        QVERIFY(QTest::qWaitForWindowExposed(compare));
        for (int i = 1; i < 6; ++i)
            forms.push_back(computedWindow("1500000", QString::number(2 + i)));
        // The sixth deal turns stale, and its heading gains a second line.
        child<QLineEdit>(*forms[5], "interestRateEdit")->setText("1"); // a heading of two lines
        auto* table = child<QTableView>(*compare, "dealTable");
        QCOMPARE(table->model()->columnCount(), 6);
        // Lets the window resize to its table before the scroll bar and header lengths are read.
        QApplication::processEvents();
        QVERIFY(!table->horizontalScrollBar()->isVisible());
        QVERIFY(table->horizontalHeader()->length() <= table->viewport()->width());
        QVERIFY(table->verticalHeader()->length() <= table->viewport()->height());
        // Growing stops at the screen: the window's frame must fit the available width.
        QVERIFY(compare->frameGeometry().width() <= compare->screen()->availableGeometry().width());
    }

    // Printed, the table tells what the window tells: the cheapest, its
    // break-even cell, the marks and what they mean.
    void thePrintedTableTellsTheCheapest()
    {
        const Windows forms = dearAndCheap();
        auto* compare = openCompareDeals(*forms[0]);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("deals.pdf"));
        {
            QPdfWriter pdf(path);
            compare->paintTable(pdf);
        }
        QProcess pdftotext;
        // The external pdftotext tool writes the text with its layout to standard output ("-").
        // The wait allows up to a minute.
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
        QVERIFY(pdftotext.waitForFinished(60000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // Spacing is collapsed on both sides, because the PDF's layout breaks and pads lines
        // unlike the label.
        QVERIFY2(text.simplified().contains(
                     child<QLabel>(*compare, "dealVerdictLabel")->text().simplified()),
                 qPrintable(text));
        // The regular expressions allow any run of spaces between cells, as the layout aligns the
        // columns.
        QVERIFY2(
            text.contains(QRegularExpression(QStringLiteral("Break-even rate +1.900% +cheapest"))),
            qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Total cost .*\u2713"))),
                 qPrintable(text));
        QVERIFY2(text.simplified().contains(child<QLabel>(*compare, "dealLegendLabel")->text()),
                 qPrintable(text));
    }

    void duplicateLoanCopiesTheInputsComputesAndCascades()
    {
        auto form = computedWindow("23456", "4.25", "48");
        // Set after computing, so the duplicates must copy the edit's current text, not only the
        // computed loan.
        child<QLineEdit>(*form, "extraMonthlyEdit")->setText("25");
        child<QAction>(*form, "duplicateLoanAction")->trigger();
        child<QAction>(*form, "duplicateLoanAction")->trigger();
        QCOMPARE(form->comparisonWindows().size(), 2u);
        // The title bar's height is the distance between the client area's top and the frame's
        // top. Each duplicate opens down and to the right of the one before by that much.
        const int titleBar = form->geometry().top() - form->frameGeometry().top();
        QVERIFY(titleBar > 0);
        const QWidget* previous = form.get();
        for (const auto& duplicate : form->comparisonWindows()) {
            for (const char* name :
                 {"loanAmountEdit", "interestRateEdit", "termEdit", "extraMonthlyEdit"})
                QCOMPARE(child<QLineEdit>(*duplicate, name)->text(),
                         child<QLineEdit>(*form, name)->text());
            // Each duplicate has a computed offer of its own.
            QVERIFY(duplicate->lastOffer());
            QCOMPARE(duplicate->frameGeometry().topLeft(),
                     previous->frameGeometry().topLeft() + QPoint(titleBar, titleBar));
            previous = duplicate.get();
        }
    }

private:
    static int openCompareDealsCount()
    {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += qobject_cast<window::CompareDealsWindow*>(widget) != nullptr;
        return count;
    }
};

QTEST_MAIN(CompareDealsWindowTest)
#include "CompareDealsWindowTest.moc"
