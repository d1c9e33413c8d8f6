// The charts and the workbook writer are modules loaded the first time they
// are needed: this test links neither, as calvorin does not. Nor does the
// window read an image file at start, which would load every image format
// plugin.
#include "BoxRecorder.h"
#include "FormSteps.h"
#include "shipped/ProgramModule.h"
#include "window/ApplicationStyle.h"
#include "window/CalculatorWindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using window::CalculatorWindow;

namespace {

bool libraryLoaded(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

bool chartsLibraryLoaded()
{
    return libraryLoaded("libQt6Charts.so");
}

// Workbooks go to folder, and no application opens them.
window::WindowDependencies exportingTo(const QTemporaryDir& folder)
{
    window::WindowDependencies dependencies;
    dependencies.exportFolder = folder.path();
    dependencies.openWorkbook = [](const QString&) { return true; };
    return dependencies;
}

} // namespace

class ProgramModulesTest : public QObject {
    Q_OBJECT

    BoxRecorder boxes;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        window::ApplicationStyle::install();
    }

    // Runs first: once loaded, a module stays. The shipped sponsor's page is
    // a local file, which the panel reads without the network.
    void theWindowStartsWithoutWhatOnlySomeActionsNeed()
    {
        CalculatorWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.compute();
        QTest::qWait(200);
        for (const char* library : {"libQt6Charts.so", "libxlsxwriter.so", "libQt6PrintSupport.so",
                                    "libQt6Network.so", "libcalvorin-", "/imageformats/"})
            QVERIFY2(!libraryLoaded(library), library);
    }

    // The menu bar's overflow button, read on first use, shows the icon of
    // the style Qt chose.
    void theMenuBarsOverflowIconIsTheStylesOwn()
    {
        const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        const auto which = QStyle::SP_ToolBarHorizontalExtensionButton;
        const QIcon shown = style->standardIcon(which);
        const QIcon own = style->baseStyle()->standardIcon(which);
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.availableSizes(), own.availableSizes());
        for (const int side : {8, 16, 32})
            QCOMPARE(shown.pixmap(side).toImage(), own.pixmap(side).toImage());
        QCOMPARE(shown.pixmap(QSize(16, 16), 2.0).toImage(),
                 own.pixmap(QSize(16, 16), 2.0).toImage());
    }

    // Once loaded, the module stays.
    void aModuleThatCannotBeLoadedIsExplainedOnTheGraphTab()
    {
        shipped::ProgramModule::setFolder("/nonexistent");
        CalculatorWindow form;
        form.show();
        form.compute();
        child<QTabWidget>(form, "inputTabs")->setCurrentWidget(child<QWidget>(form, "graphPage"));
        const auto* why = form.findChild<QLabel*>(QStringLiteral("chartsError"));
        QVERIFY(why);
        QVERIFY2(why->text().startsWith("The charts cannot be shown: "), qPrintable(why->text()));
        QVERIFY(!form.findChild<QWidget*>(QStringLiteral("amortizationChart")));
        QCOMPARE(form.schedule().recordCount(), 45);
        QCOMPARE(boxes.messages, QStringList());
    }

    void aWorkbookModuleThatCannotBeLoadedIsExplainedAndLeavesNoFile()
    {
        shipped::ProgramModule::setFolder("/nonexistent");
        QTemporaryDir folder;
        CalculatorWindow form(exportingTo(folder));
        form.compute();
        form.exportWorkbook();
        QCOMPARE(boxes.messages.size(), 1);
        QVERIFY2(boxes.messages[0].contains("the workbook writer cannot be loaded: "),
                 qPrintable(boxes.messages[0]));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        boxes.messages.clear();
    }

    void qtChartsLoadsOnlyWhenTheGraphTabShows()
    {
        // Back to the program's folder, where the build links the module.
        shipped::ProgramModule::setFolder({});
        CalculatorWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.compute();
        QVERIFY(!chartsLibraryLoaded());
        QVERIFY(!form.findChild<QWidget*>(QStringLiteral("amortizationChart")));

        child<QTabWidget>(form, "inputTabs")->setCurrentWidget(child<QWidget>(form, "graphPage"));
        QVERIFY(chartsLibraryLoaded());
        auto* chart = form.findChild<QWidget*>(QStringLiteral("amortizationChart"));
        QVERIFY(chart);
        QCOMPARE(chart->parentWidget(), child(form, "amortizationChartPage"));
        QTRY_VERIFY(chart->isVisible());
        QCOMPARE(chart->size(), child(form, "amortizationChartPage")->size());
        QVERIFY(form.findChild<QWidget*>(QStringLiteral("repaymentChart")));
    }

    void libxlsxwriterLoadsOnlyWhenAWorkbookIsWritten()
    {
        QTemporaryDir folder;
        CalculatorWindow form(exportingTo(folder));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.compute();
        QVERIFY(!libraryLoaded("libxlsxwriter.so"));

        form.exportWorkbook();
        QVERIFY(libraryLoaded("libxlsxwriter.so"));
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.xlsx")}).size(), 1);
        QCOMPARE(boxes.messages, QStringList());
    }
};

QTEST_MAIN(ProgramModulesTest)
#include "ProgramModulesTest.moc"
