#include "window/TfrmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>

using window::TfrmMain;

// A calculator window and a count of its activations.
struct Watched {
    Watched() : spy(&form, &TfrmMain::activated) {}
    TfrmMain form;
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

    void closingAModalBoxIsNoActivation()
    {
        Watched a;
        QVERIFY(show(&a.form));
        QDialog box(&a.form);
        box.setModal(true);
        QVERIFY(show(&box));
        box.close();
        QVERIFY(activate(&a.form));
        QCOMPARE(a.spy.count(), 1);
    }

    void aDropDownListIsNoActivation()
    {
        Watched a;
        QVERIFY(show(&a.form));
        a.form.cbxTermType->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        a.form.cbxTermType->hidePopup();
        QVERIFY(activate(&a.form));
        QCOMPARE(a.spy.count(), 1);
    }

    void returningFromAnotherApplicationIsNoActivation()
    {
        Watched a;
        Watched b;
        QVERIFY(show(&a.form));
        QVERIFY(show(&b.form));
        // The platform reports no focus window while another application
        // has the focus, then this program's window again.
        emit qApp->focusWindowChanged(nullptr);
        emit qApp->focusWindowChanged(b.form.windowHandle());
        QCOMPARE(b.spy.count(), 1);
        QCOMPARE(a.spy.count(), 1);
    }
};

QTEST_MAIN(ActivationTrackerTest)
#include "ActivationTrackerTest.moc"
