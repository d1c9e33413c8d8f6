// The calculator window from the keyboard and through a screen reader.
#include "BoxRecorder.h"
#include "DataRows.h"
#include "FormReadings.h"
#include "FormSteps.h"
#include "StartingForm.h"
#include "window/CalculatorWindow.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using window::CalculatorWindow;

namespace {

QString describedAs(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// Whether a screen reader stops at the widget: a control that takes the
// focus (a date picker's, a list's or a tab widget's own inner parts
// aside), a tab panel, a chart, a summary figure.
bool isSpokenOf(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    // The parts of a control speak as part of it.
    if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QTabBar*>(parent))
        return false;
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent);
        area && area->viewport() == widget)
        return false;
    if (qobject_cast<const QTabBar*>(widget) || qobject_cast<const QTabWidget*>(widget))
        return true;
    if (parent && qobject_cast<const QTabWidget*>(parent->parentWidget()))
        return true;
    if (qobject_cast<const QLabel*>(widget))
        return widget->objectName().endsWith("Value") &&
               widget->parent()->objectName() == "summaryPage";
    if (qobject_cast<const QScrollBar*>(widget) || widget->inherits("QComboBoxPrivateContainer"))
        return false;
    return widget->focusPolicy() & Qt::TabFocus;
}

} // namespace

class KeyboardAccessTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BoxRecorder> boxes;
    std::unique_ptr<CalculatorWindow> form;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init() { QVERIFY(openStartingForm(boxes, form)); }

    void cleanup()
    {
        form.reset();
        boxes.reset();
    }

    // What a screen reader says on reaching an input: its name (the caption
    // beside it, spelled right and told apart from the caption's other
    // input), then its value.
    void everyInputIsNamedByItsCaption_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("spoken");
        addRow("loan amount", "loanAmountEdit", "Loan Amount, 10000");
        addRow("term", "termEdit", "Term, 45");
        addRow("term unit", "termUnitList", "Term unit, per Month");
        addRow("interest rate", "interestRateEdit", "Interest Rate, 6");
        addRow("start date", "startDatePicker", "Start Date, 8/15/2011");
        addRow("monthly extra", "extraMonthlyEdit", "Additional monthly payment, 0");
        addRow("yearly extra", "extraYearlyEdit", "Yearly extra payment, 0");
        addRow("its month", "extraMonthList", "Yearly extra payment month, Jan");
        addRow("one-time extra", "extraOnceEdit", "One-time extra payment, 0");
        addRow("its date", "extraOnceDatePicker", "One-time extra payment date, 8/15/2011");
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
            QAccessible::queryAccessibleInterface(input(*form, control));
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

    // The captions shown keep their own spelling.
    void theCaptionsShownKeepTheirSpelling()
    {
        QStringList captions;
        for (const QLabel* label : form->findChildren<QLabel*>())
            captions << label->text();
        for (const char* caption : {"Montly Payment", "Specified Month", "Specified Date",
                                    "Loan Ammount", "Trade In Value"})
            QVERIFY2(captions.contains(caption), caption);
    }

    // Each chart says what it shows, over how many payments and which months.
    void theChartsDescribeTheirRange_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("range");
        addRow("five years", QDate(2027, 1, 15), "60", "60 payments, 02/2027 to 01/2032");
        addRow("the defaults", QDate(2011, 8, 15), "45", "45 payments, 09/2011 to 05/2015");
        addRow("one payment", QDate(2030, 12, 1), "1", "1 payment, 01/2031 to 01/2031");
    }
    void theChartsDescribeTheirRange()
    {
        QFETCH(QDate, start);
        QFETCH(QString, term);
        QFETCH(QString, range);
        child<QDateEdit>(*form, "startDatePicker")->setDate(start);
        child<QLineEdit>(*form, "termEdit")->setText(term);
        QTest::mouseClick(child<QPushButton>(*form, "computeButton"), Qt::LeftButton);
        QCOMPARE(describedAs(chart(*form, "amortizationChart")),
                 "Principal and interest, " + range);
        QCOMPARE(describedAs(chart(*form, "repaymentChart")), "Interest still to pay, " + range);
    }

    // A screen reader hears each summary figure after its caption, spelled
    // right, and finds the caption that labels it.
    void theSummaryFiguresAreLabelledByTheirCaptions_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        addRow("amount", "loanAmountValue", "Loan Ammount", "Loan amount: 10,000.00");
        addRow("payment", "monthlyPaymentValue", "Monthly Payment", "Monthly payment: 248.71");
        addRow("trade-in", "tradeInValue", "Trade In Value", "Trade-in value: 0.00");
        addRow("tax", "salesTaxValue", "Sales Tax", "Sales tax: 0.00%");
    }
    void theSummaryFiguresAreLabelledByTheirCaptions()
    {
        QFETCH(QString, value);
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        QTest::mouseClick(child<QPushButton>(*form, "computeButton"), Qt::LeftButton);
        QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(child(*form, value));
        QCOMPARE(figure->text(QAccessible::Name), spoken);
        QStringList labels;
        for (const auto& [label, relation] : figure->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{caption});
    }

    // Whatever a screen reader stops at has a name of its own: every control
    // that takes the focus, every tab and tab panel, the charts and the
    // summary figures, on every page.
    void everyNameInTheWindowIsUnique()
    {
        chart(*form, "amortizationChart");
        onPage(*form, "schedulePage", "scheduleGrid");
        onPage(*form, "totalsTab", "totalsPage");
        QTest::mouseClick(child<QPushButton>(*form, "computeButton"), Qt::LeftButton);
        QMap<QString, QString> named; // name, case folded -> what it names
        QStringList faults;
        const auto check = [&](const QString& name, const QString& what) {
            const QString folded = name.trimmed().toCaseFolded();
            if (folded.isEmpty())
                faults << what + " has no name";
            else if (named.contains(folded))
                faults << what + " and " + named.value(folded) + " are both " + name;
            named.insert(folded, what);
        };
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            // Popups (a list's items, a calendar) are windows of their own.
            if (widget->window() != form.get() || !isSpokenOf(widget))
                continue;
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
            // A tab bar speaks as its current tab.
            if (auto* tabs = qobject_cast<QTabBar*>(widget))
                for (int tab = 0; tab < tabs->count(); ++tab)
                    check(spoken->child(tab)->text(QAccessible::Name),
                          tabs->parent()->objectName() + " tab " + QString::number(tab));
            else
                check(spoken->text(QAccessible::Name),
                      widget->objectName() + " (" + widget->metaObject()->className() + ")");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        QVERIFY(named.size() > 50);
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
        QWidget* widget = control == "scheduleGrid" ? onPage(*form, "schedulePage", control)
                                                    : input(*form, control);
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

    // Tab goes from the focused control through these, in turn.
    void verifyTabOrder(const QStringList& order)
    {
        for (const QString& name : order) {
            QWidget* expected = child(*form, name);
            // Tab first steps through a date picker's day, month and year.
            QWidget* left = QApplication::focusWidget();
            for (int press = 0; press < 3 && QApplication::focusWidget() == left; ++press)
                QTest::keyClick(left, Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused == expected || focused == expected->focusProxy(), qPrintable(name));
        }
    }

    void tabMovesThroughTheDesignOrder()
    {
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(*form, "computeButton"));
        verifyTabOrder({"inputTabs", "loanAmountEdit", "termEdit", "interestRateEdit",
                        "startDatePicker", "termUnitList", "extrasTabs", "extraMonthlyEdit",
                        "extraYearlyEdit", "extraOnceEdit", "extraOnceDatePicker", "extraMonthList",
                        "compareButton", "resultTabs", "computeButton"});
    }

    // Pages built when they first show take their places in the order,
    // whichever shows first.
    void tabMovesThroughThePagesBuiltLater_data()
    {
        QTest::addColumn<QStringList>("pagesShown");
        QTest::addColumn<QStringList>("order");
        const QStringList mainInputs = {"inputTabs",        "loanAmountEdit",  "termEdit",
                                        "interestRateEdit", "startDatePicker", "termUnitList",
                                        "extrasTabs"};
        const QStringList results = {"compareButton", "resultTabs", "computeButton"};
        addRow("Miscellaneous", QStringList{"miscellaneousPage"},
               mainInputs + QStringList{"downPaymentEdit", "tradeInEdit", "salesTaxEdit"} +
                   results);
        addRow("Deal", QStringList{"dealPage"},
               mainInputs +
                   QStringList{"rebateEdit", "tradeInOwedEdit", "otherFeesEdit", "taxableFeesEdit",
                               "loanFeeEdit", "upfrontCheckBox", "taxBaseList"} +
                   results);
        addRow("Graph, after Miscellaneous, before Deal",
               QStringList{"miscellaneousPage", "graphPage", "dealPage", "graphPage"},
               QStringList{"inputTabs", "chartTabs"} + results);
    }
    void tabMovesThroughThePagesBuiltLater()
    {
        QFETCH(QStringList, pagesShown);
        QFETCH(QStringList, order);
        for (const QString& page : pagesShown)
            showPage(child(*form, page));
        auto* compute = child<QPushButton>(*form, "computeButton");
        QVERIFY(waitForFocus(compute));
        verifyTabOrder(order);
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "KeyboardAccessTest.moc"
