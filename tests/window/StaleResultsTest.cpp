#include "BoxRecorder.h"
#include "DataRows.h"
#include "FormReadings.h"
#include "FormSteps.h"
#include "StartingForm.h"
#include "window/CalculatorWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using window::CalculatorWindow;

namespace {

const QString outOfDateText = "The inputs changed: these results are out of date";

// Whether a widget draws its texts in the palette's disabled colour.
// In the disabled colours: its texts, and its selection, whose bright row
// would otherwise still look current.
bool isGreyed(const QWidget* widget)
{
    const QPalette& palette = widget->palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
        if (palette.color(role) != palette.color(QPalette::Disabled, role))
            return false;
    return true;
}

} // namespace

// Results that no longer answer the inputs stay in view, dimmed, with a line
// that says so, until the next computation.
class StaleResultsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BoxRecorder> boxes;
    std::unique_ptr<CalculatorWindow> form;

    void compute()
    {
        QTest::mouseClick(child<QPushButton>(*form, "computeButton"), Qt::LeftButton);
    }
    QLabel* note() const { return child<QLabel>(*form, "outOfDateNote"); }

    // Every result the window shows, as a user looks at each tab.
    QList<QWidget*> results()
    {
        QList<QWidget*> shown;
        for (const char* name : {"loanAmountValue", "monthlyPaymentValue", "salesTaxValue"})
            shown << child<QLabel>(*form, name);
        shown << scheduleGrid(*form);
        auto* totals = onPage(*form, "totalsTab", "totalsPage");
        for (const char* name :
             {"totalPaidValue", "extrasSaveValue", "yearGrid", "aprValue", "financeChargeValue",
              "disclosedAmountFinancedValue", "totalOfPaymentsValue"})
            shown << child(*totals, name);
        const QList<QLabel*> worksheet = totals->findChildren<QLabel*>("worksheetValue");
        shown << worksheet.front() << worksheet.back();
        return shown;
    }
    QList<QWidget*> chartPages()
    {
        chart(*form, "amortizationChart");
        return {child(*form, "amortizationChartPage"), child(*form, "repaymentChartPage")};
    }

    void verifyCurrent()
    {
        QVERIFY(!note()->isVisible());
        for (QWidget* result : results())
            QVERIFY2(!isGreyed(result), qPrintable(result->objectName()));
        for (QWidget* page : chartPages())
            QVERIFY2(!page->graphicsEffect(), qPrintable(page->objectName()));
    }
    void verifyOutOfDate()
    {
        QVERIFY(note()->isVisible());
        QCOMPARE(note()->text(), outOfDateText);
        for (QWidget* result : results())
            QVERIFY2(isGreyed(result), qPrintable(result->objectName()));
        for (QWidget* page : chartPages())
            QVERIFY2(page->graphicsEffect(), qPrintable(page->objectName()));
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init() { QVERIFY(openStartingForm(boxes, form)); }

    void cleanup()
    {
        form.reset();
        boxes.reset();
    }

    void nothingIsOutOfDateBeforeTheFirstComputation()
    {
        child<QLineEdit>(*form, "loanAmountEdit")->setText("20000");
        QVERIFY(!note()->isVisible());
        QVERIFY(!isGreyed(child(*form, "loanAmountValue")));
    }

    // Each kind of input, on pages built before the change or only after it.
    void aChangedInputDimsTheResultsUntilTheNextComputation_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("pagesBuiltFirst");
        addRow("edit", "loanAmountEdit", false);
        addRow("edit, pages built", "extraOnceEdit", true);
        addRow("list", "termUnitList", false);
        addRow("list, pages built", "extraMonthList", true);
        addRow("date", "startDatePicker", false);
        addRow("date, pages built", "extraOnceDatePicker", true);
        // On pages behind Additional Payments, built after the computation.
        addRow("edit, its page built after", "salesTaxEdit", false);
        addRow("list, its page built after", "taxBaseList", false);
        addRow("check box, its page built after", "upfrontCheckBox", false);
    }
    void aChangedInputDimsTheResultsUntilTheNextComputation()
    {
        QFETCH(QString, input);
        QFETCH(bool, pagesBuiltFirst);
        compute();
        const QStringList computed = summaryOf(*form);
        if (pagesBuiltFirst)
            verifyCurrent();

        QWidget* changed = ::input(*form, input);
        if (auto* edit = qobject_cast<QLineEdit*>(changed))
            edit->setText("12");
        else if (auto* list = qobject_cast<QComboBox*>(changed))
            list->setCurrentIndex(1);
        else if (auto* box = qobject_cast<QCheckBox*>(changed))
            box->setChecked(true);
        else
            qobject_cast<QDateEdit*>(changed)->setDate(QDate(2012, 3, 1));
        QCOMPARE(summaryOf(*form), computed);
        verifyOutOfDate();

        compute();
        QVERIFY(boxes->messages.isEmpty());
        verifyCurrent();
    }

    void aRefusedComputationLeavesTheResultsOutOfDate()
    {
        compute();
        const QStringList computed = summaryOf(*form);
        child<QLineEdit>(*form, "termEdit")->setText("0");
        compute();
        QCOMPARE(boxes->messages, QStringList{"Invalid floating point operation"});
        QCOMPARE(summaryOf(*form), computed);
        verifyOutOfDate();

        child<QLineEdit>(*form, "termEdit")->setText("45");
        compute();
        verifyCurrent();
    }

    // The note lies beside the result tabs, whole, over none of their
    // titles; a screen reader finds it while it shows. (The window also
    // alerts a running screen reader as it appears, which the offscreen
    // platform, with no screen reader, cannot observe.)
    void theNoteStandsBesideTheTabsAndIsSpoken()
    {
        compute();
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(note());
        QVERIFY(spoken->state().invisible);
        child<QLineEdit>(*form, "interestRateEdit")->setText("7");
        QCOMPARE(spoken->text(QAccessible::Name), outOfDateText);
        QVERIFY(!spoken->state().invisible);

        auto* tabs = child<QTabWidget>(*form, "resultTabs");
        const QRect titles(tabs->mapTo(form.get(), QPoint(0, 0)), tabs->tabBar()->sizeHint());
        const QRect noteArea(note()->mapTo(form.get(), QPoint(0, 0)), note()->size());
        QVERIFY(!noteArea.intersects(titles));
        QVERIFY(tabs->geometry().contains(note()->geometry()));
        QVERIFY(note()->sizeHint().width() <= note()->width());

        compute();
        QVERIFY(spoken->state().invisible);
    }
};

QTEST_MAIN(StaleResultsTest)
#include "StaleResultsTest.moc"
