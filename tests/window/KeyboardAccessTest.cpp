// The calculator window from the keyboard and through a screen reader.
#include "BoxRecorder.h"
#include "DataRows.h"
#include "FormReadings.h"
#include "FormSteps.h"
#include "window/CalculatorWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using window::CalculatorWindow;

class KeyboardAccessTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BoxRecorder> boxes;
    std::unique_ptr<CalculatorWindow> form;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        boxes = std::make_unique<BoxRecorder>();
        form = std::make_unique<CalculatorWindow>();
        child<QDateEdit>(*form, "startDatePicker")->setDate(QDate(2011, 8, 15));
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup()
    {
        form.reset();
        boxes.reset();
    }

    // What a screen reader says on reaching an input: its name (the caption
    // beside it), then its value.
    void everyInputIsNamedByItsCaption_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("spoken");
        addRow("loan amount", "loanAmountEdit", "Loan Amount, 10000");
        addRow("term", "termEdit", "Term, 45");
        addRow("term unit", "termUnitList", "Term, per Month");
        addRow("interest rate", "interestRateEdit", "Interest Rate, 6");
        addRow("start date", "startDatePicker", "Start Date, 8/15/2011");
        addRow("monthly extra", "extraMonthlyEdit", "Montly Payment, 0");
        addRow("yearly extra", "extraYearlyEdit", "Specified Month, 0");
        addRow("its month", "extraMonthList", "Specified Month, Jan");
        addRow("one-time extra", "extraOnceEdit", "Specified Date, 0");
        addRow("its date", "extraOnceDatePicker", "Specified Date, 8/15/2011");
        addRow("down payment", "downPaymentEdit", "Down Payment, 0");
        addRow("trade-in", "tradeInEdit", "Trade-in Value, 0");
        addRow("sales tax", "salesTaxEdit", "Sales Tax (%), 0");
    }
    void everyInputIsNamedByItsCaption()
    {
        QFETCH(QString, control);
        QFETCH(QString, spoken);
        child<QDateEdit>(*form, "extraOnceDatePicker")->setDate(QDate(2011, 8, 15));
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(child(*form, control));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name) + ", " + accessible->text(QAccessible::Value),
                 spoken);
    }

    void theGridAndTheChartsAreNamed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        addRow("grid", "scheduleGrid", "Amortization schedule");
        addRow("first chart", "amortizationChart", "Amortization chart");
        addRow("second chart", "repaymentChart", "Repayment chart");
    }
    void theGridAndTheChartsAreNamed()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        // The charts are built when the Graph tab first shows, the grid when
        // the Amortization tab does.
        child<QTabWidget>(*form, "inputTabs")->setCurrentWidget(child<QWidget>(*form, "graphPage"));
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(onPage(*form, "schedulePage", control));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    void enterInAnInputComputes_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("computes");
        addRow("loan amount", "loanAmountEdit", int(Qt::Key_Return), true);
        addRow("term, keypad Enter", "termEdit", int(Qt::Key_Enter), true);
        addRow("term unit", "termUnitList", int(Qt::Key_Return), true);
        addRow("interest rate", "interestRateEdit", int(Qt::Key_Return), true);
        addRow("start date", "startDatePicker", int(Qt::Key_Return), true);
        addRow("monthly extra", "extraMonthlyEdit", int(Qt::Key_Return), true);
        addRow("yearly extra", "extraYearlyEdit", int(Qt::Key_Enter), true);
        addRow("its month", "extraMonthList", int(Qt::Key_Return), true);
        addRow("one-time extra", "extraOnceEdit", int(Qt::Key_Return), true);
        addRow("its date", "extraOnceDatePicker", int(Qt::Key_Return), true);
        addRow("down payment", "downPaymentEdit", int(Qt::Key_Return), true);
        addRow("trade-in", "tradeInEdit", int(Qt::Key_Return), true);
        addRow("sales tax", "salesTaxEdit", int(Qt::Key_Return), true);
        addRow("not the grid", "scheduleGrid", int(Qt::Key_Return), false);
        addRow("not a tab bar", "resultTabs", int(Qt::Key_Return), false);
    }
    void enterInAnInputComputes()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(bool, computes);
        QWidget* widget = onPage(*form, "schedulePage", control);
        for (QWidget* page = widget->parentWidget(); page; page = page->parentWidget())
            if (qobject_cast<QTabWidget*>(
                    page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr))
                showPage(page);
        QVERIFY(waitForFocus(widget));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(form->schedule().recordCount(), computes ? 45 : 0);
    }

    void enterOnAFocusedButtonPressesIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        addRow("Compute Amortization", "computeButton", int(Qt::Key_Return));
        addRow("Compare Loan", "compareButton", int(Qt::Key_Enter));
        addRow("Show Report", "showReportButton", int(Qt::Key_Return));
    }
    void enterOnAFocusedButtonPressesIt()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        showPage(child<QWidget>(*form, "schedulePage"));
        auto* pressed = child<QPushButton>(*form, button);
        int clicks = 0;
        connect(pressed, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        QVERIFY(waitForFocus(pressed));
        QTest::keyClick(pressed, Qt::Key(key));
        QCOMPARE(clicks, 1);
    }

    void tabMovesThroughTheDesignOrder()
    {
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(*form, "computeButton"));
        const char* const order[] = {"inputTabs",        "loanAmountEdit",      "termEdit",
                                     "interestRateEdit", "startDatePicker",     "termUnitList",
                                     "extrasTabs",       "extraMonthlyEdit",    "extraYearlyEdit",
                                     "extraOnceEdit",    "extraOnceDatePicker", "extraMonthList",
                                     "compareButton",    "resultTabs",          "computeButton"};
        for (const char* name : order) {
            QWidget* expected = child(*form, name);
            // Tab first steps through a date picker's day, month and year.
            QWidget* left = QApplication::focusWidget();
            for (int press = 0; press < 3 && QApplication::focusWidget() == left; ++press)
                QTest::keyClick(left, Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused == expected || focused == expected->focusProxy(),
                     qPrintable(expected->objectName()));
        }
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "KeyboardAccessTest.moc"
