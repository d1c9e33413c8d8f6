// The charts are a module loaded the first time they show: this test does
// not link it, as calvorin does not.
#include "window/ChartsModule.h"

#include "BoxRecorder.h"
#include "FormSteps.h"
#include "window/CalculatorWindow.h"

#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

using window::CalculatorWindow;

namespace {

bool chartsLibraryLoaded()
{
    // The Linux /proc/self/maps lists every file mapped into this process. Finding the Qt Charts
    // library there shows it has been loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Charts.so");
}

} // namespace

class ChartsModuleTest : public QObject {
    Q_OBJECT

    BoxRecorder boxes;

private slots:
    // A fixed English locale keeps the form's text predictable across machines.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Runs first: once loaded, the module stays.
    void aModuleThatCannotBeLoadedIsExplainedOnTheGraphTab()
    {
        // Pointing the module folder at a missing directory makes the load fail when the graph tab
        // is shown.
        window::ChartsModule::setFolder(QStringLiteral("/nonexistent"));
        CalculatorWindow form;
        form.show();
        form.compute();
        child<QTabWidget>(form, "inputTabs")->setCurrentWidget(child<QWidget>(form, "graphPage"));
        const auto* why = form.findChild<QLabel*>(QStringLiteral("chartsError"));
        QVERIFY(why);
        QVERIFY2(why->text().startsWith("The charts cannot be shown: "), qPrintable(why->text()));
        QVERIFY(!form.findChild<QWidget*>(QStringLiteral("amortizationChart")));
        // The schedule is computed even though the charts could not load.
        QCOMPARE(form.schedule().recordCount(), 45);
        // The failure is reported on the tab, not through a message box.
        QCOMPARE(boxes.messages, QStringList());
    }

    void qtChartsLoadsOnlyWhenTheGraphTabShows()
    {
        // Back to the program's folder, where the build links the module.
        window::ChartsModule::setFolder({});
        CalculatorWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.compute();
        // Computing fills the schedule without loading the charts library.
        QVERIFY(!chartsLibraryLoaded());
        QVERIFY(!form.findChild<QWidget*>(QStringLiteral("amortizationChart")));

        child<QTabWidget>(form, "inputTabs")->setCurrentWidget(child<QWidget>(form, "graphPage"));
        // Switching to the graph tab loads the library before setCurrentWidget returns.
        QVERIFY(chartsLibraryLoaded());
        auto* chart = form.findChild<QWidget*>(QStringLiteral("amortizationChart"));
        QVERIFY(chart);
        QCOMPARE(chart->parentWidget(), child(form, "amortizationChartPage"));
        // Visibility is polled because it may only take effect after events are processed.
        QTRY_VERIFY(chart->isVisible());
        // The chart fills its page, so it is expected to match the page's size.
        QCOMPARE(chart->size(), child(form, "amortizationChartPage")->size());
        QVERIFY(form.findChild<QWidget*>(QStringLiteral("repaymentChart")));
    }
};

QTEST_MAIN(ChartsModuleTest)
#include "ChartsModuleTest.moc"
