#include "Children.h"
#include "window/CalculatorWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using testsupport::child;
using window::CalculatorWindow;

// Something that happens while a window is active, after which the same
// window is active again; false when it could not be staged.
using Interlude = std::function<bool(CalculatorWindow&)>;
Q_DECLARE_METATYPE(Interlude)

// A calculator window and a count of its activations.
struct Watched {
    explicit Watched(window::WindowDependencies dependencies = {})
        : form(std::move(dependencies)), spy(&form, &CalculatorWindow::activated)
    {}
    CalculatorWindow form;
    QSignalSpy spy;
};

class ActivationTrackerTest : public QObject {
    Q_OBJECT

    static bool activate(QWidget* window)
    {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }

    static bool show(QWidget* window)
    {
        window->show();
        return QTest::qWaitForWindowActive(window);
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void firstShowActivatesOnce()
    {
        Watched a;
        QCOMPARE(a.spy.count(), 0);
        QVERIFY(show(&a.form));
        QCOMPARE(a.spy.count(), 1);
        a.form.hide();
        QVERIFY(show(&a.form));
        QCOMPARE(a.spy.count(), 1);
    }

    void focusFromAnotherCalculatorWindowActivates()
    {
        Watched a;
        Watched b;
        QVERIFY(show(&a.form));
        QVERIFY(show(&b.form));
        QCOMPARE(b.spy.count(), 1);
        QVERIFY(activate(&a.form));
        QCOMPARE(a.spy.count(), 2);
        QVERIFY(activate(&b.form));
        QVERIFY(activate(&a.form));
        QCOMPARE(a.spy.count(), 3);
        QCOMPARE(b.spy.count(), 2);
    }

    void focusFromAnyNonModalWindowOfTheProgramActivates()
    {
        Watched a;
        QVERIFY(show(&a.form));
        QWidget designer;
        QVERIFY(show(&designer));
        QVERIFY(activate(&a.form));
        QCOMPARE(a.spy.count(), 2);
    }

    void focusFromTheReportDesignerActivates()
    {
        QTemporaryDir folder;
        window::WindowDependencies dependencies;
        dependencies.templateFile = SHIPPED_TEMPLATE;
        dependencies.designerSettingsFile = folder.filePath("RBuilder.ini");
        Watched a(dependencies);
        QVERIFY(show(&a.form));
        a.form.designReport();
        QVERIFY(QTest::qWaitForWindowActive(a.form.designer()));
        QCOMPARE(a.spy.count(), 1);
        QVERIFY(activate(&a.form));
        QCOMPARE(a.spy.count(), 2);
    }

    void interludesAreNoActivation_data()
    {
        QTest::addColumn<Interlude>("interlude");
        QTest::newRow("a modal box opens and closes") << Interlude([](CalculatorWindow& form) {
            QDialog box(&form);
            box.setModal(true);
            const bool shown = show(&box);
            box.close();
            return shown;
        });
        QTest::newRow("a drop-down list opens and closes") << Interlude([](CalculatorWindow& form) {
            child<QComboBox>(form, "termUnitList")->showPopup();
            const bool shown = QTest::qWaitFor([] { return QApplication::activePopupWidget(); });
            child<QComboBox>(form, "termUnitList")->hidePopup();
            return shown;
        });
        // The platform reports no focus window while another application
        // has the focus, then this program's window again.
        QTest::newRow("another application has the focus") << Interlude([](CalculatorWindow& form) {
            emit qApp->focusWindowChanged(nullptr);
            emit qApp->focusWindowChanged(form.windowHandle());
            return true;
        });
    }
    void interludesAreNoActivation()
    {
        QFETCH(Interlude, interlude);
        Watched a;
        QVERIFY(show(&a.form));
        QVERIFY(interlude(a.form));
        QVERIFY(activate(&a.form));
        QCOMPARE(a.spy.count(), 1);
    }
};

QTEST_MAIN(ActivationTrackerTest)
#include "ActivationTrackerTest.moc"
