#include "window/CalculatorWindow.h"

#include "BoxRecorder.h"
#include "DataRows.h"
#include "FormReadings.h"
#include "FormSteps.h"
#include "StartingForm.h"
#include "calc/LoanFields.h"
#include "window/charts/StackedAreaChart.h"

#include <QApplication>
#include <QAreaSeries>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

using window::CalculatorWindow;

namespace {

const QString notNumeric = "ADVISORY : Not a valid numeric value.";
const QString termNotNumeric = "ADVISORY : Unable to convert term to numeric.";

const QStringList defaultSummary = {"10,000.00", "45 months to pay", "6.00%", "248.71",
                                    "1,192.02",  "11,192.02",        "0.00",  "0.00",
                                    "0.00%"};

} // namespace

class CalculatorWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BoxRecorder> boxes;
    std::unique_ptr<CalculatorWindow> form;

    void compute()
    {
        QTest::mouseClick(child<QPushButton>(*form, "computeButton"), Qt::LeftButton);
    }

    QLineEdit* edit(const QString& name) const { return input<QLineEdit>(*form, name); }

    void clickRow(int row)
    {
        const QModelIndex index = scheduleGrid(*form)->model()->index(row, 1);
        scheduleGrid(*form)->scrollTo(index);
        QTest::mouseClick(scheduleGrid(*form)->viewport(), Qt::LeftButton, {},
                          scheduleGrid(*form)->visualRect(index).center());
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init() { QVERIFY(openStartingForm(boxes, form)); }

    void cleanup()
    {
        form.reset();
        boxes.reset();
    }

    void computingTheDefaultsFillsGridSummaryAndCharts()
    {
        compute();
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(scheduleGrid(*form)->model()->rowCount(), 45);
        QCOMPARE(cell(*form, 0, 0), "09/2011");
        QCOMPARE(cell(*form, 0, 1), "248.712");
        QCOMPARE(cell(*form, 0, 5), "9801.288");
        QCOMPARE(cell(*form, 44, 0), "05/2015");
        QCOMPARE(cell(*form, 44, 1), "248.696");
        QCOMPARE(cell(*form, 44, 5), "0");
        QCOMPARE(summaryOf(*form), defaultSummary);
        QTRY_COMPARE(scheduleGrid(*form)->currentIndex().row(), 0);

        const QList<QPointF> principal = pointsOf(principalSeries(*form));
        QCOMPARE(principal.size(), 13);
        QCOMPARE(principal.front(), QPointF(40787, 198.712)); // 1 September 2011
        QCOMPARE(principal.back().x(), principal[11].x());
        QCOMPARE(pointsOf(interestSeries(*form)).front().y(), 248.712); // stacked on the principal
        QCOMPARE(pointsOf(repaymentSeries(*form)).front().y(), 1192.024);
    }

    // The pages behind Additional Payments are built when they first show,
    // or when one of their fields is set: until then their fields read as the
    // defaults their controls then hold.
    void theHiddenInputPagesComeWhenFirstNeeded()
    {
        QVERIFY(!form->findChild<QWidget*>("salesTaxEdit"));
        QVERIFY(!form->findChild<QWidget*>("taxBaseList"));
        std::vector<std::string> unbuilt;
        for (const calc::LoanFieldRow& row : calc::loanFields())
            unbuilt.push_back(form->userInterface().fieldText(row.field));
        showPage(child(*form, "miscellaneousPage"));
        QVERIFY(form->findChild<QWidget*>("salesTaxEdit"));
        QVERIFY(!form->findChild<QWidget*>("taxBaseList"));
        form->userInterface().setFieldText(calc::LoanField::taxBase, "trade-in");
        QVERIFY(form->findChild<QWidget*>("taxBaseList"));
        form->userInterface().setFieldText(calc::LoanField::taxBase,
                                           unbuilt[std::size_t(calc::LoanField::taxBase)]);
        std::vector<std::string> built;
        for (const calc::LoanFieldRow& row : calc::loanFields())
            built.push_back(form->userInterface().fieldText(row.field));
        QCOMPARE(built, unbuilt);
        QVERIFY(!child(*form, "salesTaxEdit")->toolTip().isEmpty());
        QCOMPARE(child(*form, "upfrontCheckBox")->accessibleName(), "Tax and fees paid at signing");
    }

    void gridTitlesAreTheFieldNames()
    {
        QStringList titles;
        for (int column = 0; column < scheduleGrid(*form)->model()->columnCount(); ++column)
            titles << scheduleGrid(*form)->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"DATE", "PAYMENT", "PRINCIPAL_PAID", "INTEREST_PAID",
                                      "TOTAL_INTEREST", "BALANCE"}));
    }

    void aBadFieldIsRefusedAndTakesTheFocus_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pageOnTop");
        addRow("thousands separator", "loanAmountEdit", "1,000", "");
        addRow("empty", "interestRateEdit", "", "");
        addRow("decimal term", "termEdit", "12.5", "");
        addRow("Main hidden by Graph", "loanAmountEdit", "abc", "graphPage");
        addRow("Additional Payments hidden by Miscellaneous", "extraOnceEdit", "x",
               "miscellaneousPage");
        addRow("Miscellaneous hidden twice", "salesTaxEdit", "x", "graphPage");
    }
    void aBadFieldIsRefusedAndTakesTheFocus()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, pageOnTop);
        compute();
        const QList<QPointF> plotted = pointsOf(principalSeries(*form));
        edit(field)->setText(text);
        if (!pageOnTop.isEmpty())
            showPage(child(*form, pageOnTop));

        compute();
        QCOMPARE(boxes->messages, QStringList{notNumeric});
        QCOMPARE(edit(field)->text(), "0");
        QVERIFY(edit(field)->isVisible());
        QCOMPARE(QApplication::focusWidget(), edit(field));
        QCOMPARE(form->schedule().recordCount(), 45);
        QCOMPARE(summaryOf(*form), defaultSummary);
        QCOMPARE(pointsOf(principalSeries(*form)), plotted);
    }

    // The reset to "0" is one more edit of the field: Ctrl+Z brings back
    // what the user typed, to be corrected rather than typed again.
    void undoBringsBackTheRefusedText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("check");
        addRow("amount on computing", "loanAmountEdit", "25,000", "compute");
        addRow("hidden sales tax on computing", "salesTaxEdit", "7 %", "compute");
        addRow("term on leaving it", "termEdit", "abc", "leave");
        addRow("term on a list change", "termEdit", "$2D", "list");
    }
    void undoBringsBackTheRefusedText()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, check);
        QLineEdit* target = edit(field);
        showPage(target->parentWidget());
        QVERIFY(waitForFocus(target));
        target->selectAll();
        QTest::keyClicks(target, typed);
        showPage(child<QWidget>(*form, "additionalPaymentsPage"));
        if (check == "compute")
            compute();
        else if (check == "leave")
            QTest::keyClick(target, Qt::Key_Tab);
        else
            child<QComboBox>(*form, "termUnitList")->setCurrentIndex(1);
        QCOMPARE(boxes->messages.size(), 1);
        QCOMPARE(target->text(), "0");
        QCOMPARE(QApplication::focusWidget(), target);

        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(target->text(), typed);
    }

    void onlyTheFirstOfTwoBadFieldsIsReported()
    {
        child<QLineEdit>(*form, "interestRateEdit")->setText("x");
        input<QLineEdit>(*form, "downPaymentEdit")->setText("y");
        compute();
        QCOMPARE(boxes->messages, QStringList{notNumeric});
        QCOMPARE(child<QLineEdit>(*form, "interestRateEdit")->text(), "0");
        QCOMPARE(input<QLineEdit>(*form, "downPaymentEdit")->text(), "y");
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(*form, "interestRateEdit"));
    }

    void aFailedComputationKeepsTheResultsAndTheWindowWorks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        addRow("zero term", "termEdit", "0", "Invalid floating point operation");
        addRow("nothing financed", "downPaymentEdit", "10000",
               "ADVISORY : Loan amount resulted to zero.");
    }
    void aFailedComputationKeepsTheResultsAndTheWindowWorks()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        compute();
        const QList<QPointF> plotted = pointsOf(repaymentSeries(*form));
        const QString typed = edit(field)->text();
        edit(field)->setText(text);
        compute();
        QCOMPARE(boxes->messages, QStringList{message});
        QCOMPARE(edit(field)->text(), text);
        QCOMPARE(form->schedule().recordCount(), 45);
        QCOMPARE(summaryOf(*form), defaultSummary);
        QCOMPARE(pointsOf(repaymentSeries(*form)), plotted);

        edit(field)->setText(typed);
        compute();
        QCOMPARE(boxes->messages.size(), 1);
        QCOMPARE(form->schedule().recordCount(), 45);
    }

    void leavingTheTermChecksForAnInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        addRow("decimal", "12.5", true);
        addRow("blanks around", " 12 ", true);
        addRow("letters", "abc", true);
        addRow("hexadecimal", "$2D", false);
        addRow("plain", "48", false);
    }
    void leavingTheTermChecksForAnInteger()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QVERIFY(waitForFocus(child<QLineEdit>(*form, "termEdit")));
        child<QLineEdit>(*form, "termEdit")->setText(text);
        QTest::keyClick(child<QLineEdit>(*form, "termEdit"), Qt::Key_Tab);
        QCOMPARE(boxes->messages, refused ? QStringList{termNotNumeric} : QStringList());
        QCOMPARE(child<QLineEdit>(*form, "termEdit")->text(), refused ? "0" : text);
        QCOMPARE(QApplication::focusWidget(),
                 refused ? static_cast<QWidget*>(child<QLineEdit>(*form, "termEdit"))
                         : child<QLineEdit>(*form, "interestRateEdit"));
    }

    // Leaving the term by choosing another tab of the window: after the
    // message the tab bar, the page shown and the focus agree, on the term.
    void aTermRefusedOnChoosingTheGraphTabStaysInSight_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        addRow("click on the tab", false);
        addRow("Ctrl+Tab", true);
    }
    void aTermRefusedOnChoosingTheGraphTabStaysInSight()
    {
        QFETCH(bool, byKeyboard);
        QTabBar* tabBar = child<QTabWidget>(*form, "inputTabs")->tabBar();
        const auto chooseGraph = [&] {
            if (byKeyboard)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            else
                QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(1).center());
        };
        QVERIFY(waitForFocus(child<QLineEdit>(*form, "termEdit")));
        child<QLineEdit>(*form, "termEdit")->setText("abc");
        chooseGraph();
        QTRY_COMPARE(boxes->messages, QStringList{termNotNumeric});
        QApplication::processEvents();
        QCOMPARE(child<QLineEdit>(*form, "termEdit")->text(), "0");
        QCOMPARE(tabBar->currentIndex(), 0);
        QCOMPARE(child<QTabWidget>(*form, "inputTabs")->currentWidget(),
                 child<QWidget>(*form, "mainPage"));
        QVERIFY(child<QWidget>(*form, "mainPage")->isVisible());
        QVERIFY(!child<QWidget>(*form, "graphPage")->isVisible());
        QVERIFY(child<QLineEdit>(*form, "termEdit")->isVisible());
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(*form, "termEdit"));

        // "0" passes: the Graph tab can now be chosen.
        chooseGraph();
        QApplication::processEvents();
        QCOMPARE(boxes->messages.size(), 1);
        QCOMPARE(tabBar->currentIndex(), 1);
        QVERIFY(child<QWidget>(*form, "graphPage")->isVisible());
        QVERIFY(!child<QWidget>(*form, "mainPage")->isVisible());
    }

    void changingAListChecksTheTermForANumber_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("refused");
        addRow("term unit, hexadecimal", "termUnitList", "$2D", true);
        addRow("month, hexadecimal", "extraMonthList", "$2D", true);
        addRow("term unit, decimal", "termUnitList", "12.5", false);
    }
    void changingAListChecksTheTermForANumber()
    {
        QFETCH(QString, list);
        QFETCH(QString, term);
        QFETCH(bool, refused);
        child<QLineEdit>(*form, "termEdit")->setText(term);
        child<QComboBox>(*form, list)->setCurrentIndex(1);
        QCOMPARE(boxes->messages, refused ? QStringList{termNotNumeric} : QStringList());
        QCOMPARE(child<QLineEdit>(*form, "termEdit")->text(), refused ? "0" : term);
        if (refused)
            QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(*form, "termEdit"));
    }

    void aComparisonWindowStartsWithTheDesignDefaults()
    {
        child<QLineEdit>(*form, "extraMonthlyEdit")->setText("100");
        compute();
        child<QLineEdit>(*form, "termEdit")->setText("60");
        child<QComboBox>(*form, "termUnitList")->setCurrentIndex(1);
        QTest::mouseClick(child<QPushButton>(*form, "compareButton"), Qt::LeftButton);

        QCOMPARE(form->comparisonWindows().size(), 1u);
        CalculatorWindow& fresh = *form->comparisonWindows().front();
        QVERIFY(fresh.isVisible());
        QVERIFY(!fresh.isModal());
        QStringList texts;
        for (const char* name :
             {"loanAmountEdit", "termEdit", "interestRateEdit", "extraMonthlyEdit",
              "extraYearlyEdit", "extraOnceEdit", "downPaymentEdit", "tradeInEdit", "salesTaxEdit"})
            texts << input<QLineEdit>(fresh, name)->text();
        QCOMPARE(texts, (QStringList{"10000", "45", "6", "0", "0", "0", "0", "0", "0"}));
        QCOMPARE(child<QComboBox>(fresh, "termUnitList")->currentIndex(), 0);
        QCOMPARE(child<QDateEdit>(fresh, "startDatePicker")->date(), QDate::currentDate());
        QCOMPARE(child<QDateEdit>(fresh, "extraOnceDatePicker")->date(), QDate::currentDate());
        QCOMPARE(scheduleGrid(fresh)->model()->rowCount(), 0);
        QCOMPARE(summaryOf(fresh), QStringList(9, "0"));
        QVERIFY(pointsOf(principalSeries(fresh)).isEmpty());
        QCOMPARE(form->schedule().recordCount(), 32);
    }

    void comparisonWindowsStackBesideTheirOpener()
    {
        QTest::mouseClick(child<QPushButton>(*form, "compareButton"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(*form, "compareButton"), Qt::LeftButton);
        QCOMPARE(form->comparisonWindows().size(), 2u);
        QCOMPARE(form->pos(), QPoint(1, 1));
        const QPoint beside(1 + form->frameGeometry().width(), 1);
        QCOMPARE(form->comparisonWindows()[0]->pos(), beside);
        QCOMPARE(form->comparisonWindows()[1]->pos(), beside);
    }

    // A closed comparison window can never be shown again: it goes, and
    // its message rotation with it.
    void aClosedComparisonWindowIsFreed()
    {
        QTest::mouseClick(child<QPushButton>(*form, "compareButton"), Qt::LeftButton);
        QPointer<CalculatorWindow> comparison = form->comparisonWindows().front().get();
        QPointer<const QTimer> rotation = &comparison->adPanel().rotationTimer();
        QVERIFY(comparison->close());
        QTRY_VERIFY(comparison.isNull());
        QVERIFY(rotation.isNull());
        QCOMPARE(form->comparisonWindows().size(), 0u);
        QVERIFY(form->isVisible());
    }

    void closingAComparisonWindowKeepsTheOnesItOpened()
    {
        QTest::mouseClick(child<QPushButton>(*form, "compareButton"), Qt::LeftButton);
        QPointer<CalculatorWindow> middle = form->comparisonWindows().front().get();
        QTest::mouseClick(child<QPushButton>(*middle, "compareButton"), Qt::LeftButton);
        QPointer<CalculatorWindow> last = middle->comparisonWindows().front().get();
        child<QLineEdit>(*last, "loanAmountEdit")->setText("20000");

        QVERIFY(middle->close());
        QTRY_VERIFY(middle.isNull());
        QVERIFY(!last.isNull());
        QVERIFY(last->isVisible());
        QCOMPARE(child<QLineEdit>(*last, "loanAmountEdit")->text(), "20000");
        QCOMPARE(form->comparisonWindows().size(), 1u);
        QCOMPARE(form->comparisonWindows().front().get(), last.data());

        QVERIFY(last->close());
        QTRY_VERIFY(last.isNull());
        QCOMPARE(form->comparisonWindows().size(), 0u);
    }

    void ctrlDeleteDeletesTheSelectedRowOnceConfirmed_data()
    {
        QTest::addColumn<bool>("confirmed");
        addRow("OK", true);
        addRow("Cancel", false);
    }
    void ctrlDeleteDeletesTheSelectedRowOnceConfirmed()
    {
        QFETCH(bool, confirmed);
        compute();
        const QList<QPointF> plotted = pointsOf(principalSeries(*form));
        clickRow(2);
        QCOMPARE(form->schedule().cursor(), 2);
        boxes->confirmAnswer = confirmed;
        QTest::keyClick(scheduleGrid(*form), Qt::Key_Delete, Qt::ControlModifier);

        QCOMPARE(boxes->confirmations, QStringList{"Delete record?"});
        QCOMPARE(scheduleGrid(*form)->model()->rowCount(), confirmed ? 44 : 45);
        QCOMPARE(cell(*form, 2, 0), confirmed ? "12/2011" : "11/2011");
        QTRY_COMPARE(scheduleGrid(*form)->currentIndex().row(), 2);
        QCOMPARE(summaryOf(*form), defaultSummary);
        QCOMPARE(pointsOf(principalSeries(*form)), plotted);

        compute();
        QCOMPARE(scheduleGrid(*form)->model()->rowCount(), 45);
        QCOMPARE(cell(*form, 2, 0), "11/2011");
    }

    // After a delete the row that took the deleted one's place is selected
    // (the new last row when the last was deleted), so that pressing
    // Ctrl+Delete again deletes the next row of the schedule.
    void consecutiveCtrlDeletesRemoveConsecutiveRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<int>("selectedAfter");
        addRow("first rows", 0, QStringList{"09/2011", "10/2011", "11/2011"}, 0);
        addRow("middle rows", 18, QStringList{"03/2013", "04/2013", "05/2013"}, 18);
        addRow("last rows", 44, QStringList{"05/2015", "04/2015", "03/2015"}, 41);
    }
    void consecutiveCtrlDeletesRemoveConsecutiveRows()
    {
        QFETCH(int, row);
        QFETCH(QStringList, gone);
        QFETCH(int, selectedAfter);
        compute();
        clickRow(row);
        for (int press = 0; press < gone.size(); ++press) {
            QTest::keyClick(scheduleGrid(*form), Qt::Key_Delete, Qt::ControlModifier);
            QApplication::processEvents();
        }
        QStringList left;
        for (int r = 0; r < scheduleGrid(*form)->model()->rowCount(); ++r)
            left << cell(*form, r, 0);
        QCOMPARE(left.size(), 45 - gone.size());
        for (const QString& date : gone)
            QVERIFY2(!left.contains(date), qPrintable(date));
        const QModelIndexList selected = scheduleGrid(*form)->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front().row(), selectedAfter);
        QCOMPARE(scheduleGrid(*form)->currentIndex().row(), selectedAfter);
        QCOMPARE(form->schedule().cursor(), selectedAfter);
    }

    void copyTakesTheSelectedRowsWithTheirTitles_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QStringList>("dates");
        addRow("one row", "click 1", QStringList{"10/2011"});
        addRow("a range", "click 0, shift 2", QStringList{"09/2011", "10/2011", "11/2011"});
        addRow("picked rows in grid order", "click 3, ctrl 1", QStringList{"10/2011", "12/2011"});
        addRow("nothing selected", "none", QStringList{"09/2011", "...", "05/2015"});
        addRow("every row", "ctrl+a", QStringList{"09/2011", "...", "05/2015"});
    }
    void copyTakesTheSelectedRowsWithTheirTitles()
    {
        QFETCH(QString, selection);
        QFETCH(QStringList, dates);
        compute();
        QApplication::processEvents();
        QTableView* grid = scheduleGrid(*form);
        if (selection == "none")
            grid->clearSelection();
        else if (selection == "ctrl+a")
            QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
        else
            for (const QString& step : selection.split(", ")) {
                const QStringList words = step.split(' ');
                const Qt::KeyboardModifiers modifier = words[0] == "shift"  ? Qt::ShiftModifier
                                                       : words[0] == "ctrl" ? Qt::ControlModifier
                                                                            : Qt::NoModifier;
                const QModelIndex index = grid->model()->index(words[1].toInt(), 1);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifier,
                                  grid->visualRect(index).center());
            }
        QApplication::clipboard()->clear();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);

        const QStringList lines = QApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.front(),
                 "DATE\tPAYMENT\tPRINCIPAL_PAID\tINTEREST_PAID\tTOTAL_INTEREST\tBALANCE");
        QCOMPARE(lines.back(), QString()); // the last line ends too
        const bool everyRow = dates.contains("...");
        QCOMPARE(lines.size() - 2, everyRow ? 45 : dates.size());
        QStringList copied;
        for (qsizetype i = 1; i + 1 < lines.size(); ++i)
            copied << lines[i].section('\t', 0, 0);
        if (everyRow)
            copied = QStringList{copied.front(), "...", copied.back()};
        QCOMPARE(copied, dates);
        if (dates.front() == "09/2011")
            QCOMPARE(lines[1], "09/2011\t248.712\t198.712\t50\t50\t9801.288");
        QCOMPARE(form->schedule().recordCount(), 45);
    }

    void theGridsContextMenuCopies()
    {
        compute();
        clickRow(44);
        QApplication::clipboard()->clear();
        QString offered;
        QTimer::singleShot(0, form.get(), [&offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                offered += action->text();
            if (!menu->actions().isEmpty())
                menu->actions().front()->trigger();
            menu->close();
        });
        QWidget* viewport = scheduleGrid(*form)->viewport();
        QContextMenuEvent click(QContextMenuEvent::Mouse, viewport->rect().center(),
                                viewport->mapToGlobal(viewport->rect().center()));
        QApplication::sendEvent(viewport, &click);
        QCOMPARE(offered, "Copy");
        QCOMPARE(QApplication::clipboard()->text().split('\n').mid(1),
                 (QStringList{"05/2015\t248.696\t247.459\t1.237\t1192.024\t0", ""}));
    }

    void ctrlDeleteOnAnEmptyGridAsksNothing()
    {
        QTest::keyClick(scheduleGrid(*form), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(boxes->confirmations, QStringList());
    }

    void theGridAndTheTableCursorFollowEachOther()
    {
        compute();
        form->schedule().moveTo(10);
        QTRY_COMPARE(scheduleGrid(*form)->currentIndex().row(), 10);
        clickRow(3);
        QCOMPARE(form->schedule().cursor(), 3);
        QCOMPARE(scheduleGrid(*form)->selectionModel()->selectedRows().size(), 1);
    }

    void theGridNeitherEditsNorAddsRows()
    {
        compute();
        clickRow(44);
        QTest::keyClick(scheduleGrid(*form), Qt::Key_F2);
        QTest::keyClicks(scheduleGrid(*form), "9");
        QTest::keyClick(scheduleGrid(*form), Qt::Key_Return);
        QTest::keyClick(scheduleGrid(*form), Qt::Key_Down);
        QTest::keyClick(scheduleGrid(*form), Qt::Key_Insert);
        QCOMPARE(scheduleGrid(*form)->model()->rowCount(), 45);
        QCOMPARE(cell(*form, 44, 1), "248.696");
    }

    void everyControlLiesWithinItsParent()
    {
        const QList<QWidget*> parents = {form.get(),
                                         child<QWidget>(*form, "clientArea"),
                                         child<QWidget>(*form, "mainPage"),
                                         child<QWidget>(*form, "graphPage"),
                                         child<QWidget>(*form, "additionalPaymentsPage"),
                                         child<QWidget>(*form, "miscellaneousPage"),
                                         child<QWidget>(*form, "summaryPage"),
                                         child<QWidget>(*form, "schedulePage"),
                                         child<QFrame>(*form, "sponsorPanel"),
                                         onPage<QFrame>(*form, "schedulePage", "schedulePanel")};
        for (QWidget* page : parents)
            for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(page->rect().contains(control->geometry()),
                         qPrintable(control->objectName() + " in " + page->objectName()));
    }

    // Runs the application's event loop, so it comes last.
    void closingTheFirstWindowEndsTheProgram()
    {
        QTest::mouseClick(child<QPushButton>(*form, "compareButton"), Qt::LeftButton);
        QVERIFY(form->comparisonWindows().front()->isVisible());
        bool stillRunning = false;
        QTimer::singleShot(0, form.get(), [this] { form->close(); });
        QTimer::singleShot(5000, qApp, [&stillRunning] {
            stillRunning = true;
            QApplication::quit();
        });
        QApplication::exec();
        QVERIFY(!stillRunning);
    }
};

QTEST_MAIN(CalculatorWindowTest)
#include "CalculatorWindowTest.moc"
