#include "window/ScreenPlacement.h"

#include "BoxRecorder.h"
#include "DataRows.h"
#include "FormSteps.h"
#include "window/CalculatorWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using window::CalculatorWindow;

namespace {

// Where a window's frame is expected, along one axis: a position, or one of
// these marks.
constexpr int besideOpener = -1; // just right of the opener's frame
constexpr int flushEnd = -2;     // its frame ends at the available area's end

int expected(int mark, int frameLength, int areaEnd, int openerEnd)
{
    if (mark == besideOpener)
        return openerEnd;
    if (mark == flushEnd)
        return areaEnd - frameLength;
    return mark;
}

QPoint expectedAt(QPoint marks, const QRect& frame, const QRect& area, const QRect& opener)
{
    return {expected(marks.x(), frame.width(), area.left() + area.width(),
                     opener.left() + opener.width()),
            expected(marks.y(), frame.height(), area.top() + area.height(),
                     opener.top() + opener.height())};
}

} // namespace

// The window's design position and the placement of comparison windows,
// kept where the window fits on the screen and moved just enough where it
// does not. Runs once for each screen and scale it is given.
class ScreenPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void framesAreMovedJustEnoughToFit_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("fitted");
        const QRect area(0, 0, 960, 540);
        addRow("fits", QRect(414, 77, 519, 400), area, QPoint(414, 77));
        addRow("fits exactly", QRect(441, 140, 519, 400), area, QPoint(441, 140));
        addRow("past the right edge", QRect(520, 1, 519, 400), area, QPoint(441, 1));
        addRow("past the bottom", QRect(414, 200, 519, 400), area, QPoint(414, 140));
        addRow("taller than the area", QRect(414, 77, 519, 600), area, QPoint(414, 0));
        addRow("wider than the area", QRect(414, 77, 1000, 400), area, QPoint(0, 77));
        addRow("before the left edge", QRect(-30, -5, 519, 400), area, QPoint(0, 0));
        addRow("area below a top panel", QRect(414, 10, 519, 400), QRect(0, 32, 960, 508),
               QPoint(414, 32));
        addRow("second screen", QRect(1700, 77, 519, 400), QRect(960, 0, 960, 540),
               QPoint(1401, 77));
    }
    void framesAreMovedJustEnoughToFit()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, fitted);
        QCOMPARE(window::fittedPosition(frame, area), fitted);
    }

    void windowsStayOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("opener");
        QTest::addColumn<QPoint>("comparison");
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QString name = screen->name() + " at " + QString::number(screen->devicePixelRatio());
        const QPoint designed(414, 77);
        const QPoint corner(1, 1);
        const QPoint beside(besideOpener, 1);
        // The design positions wherever the windows fit.
        if (name == "desktop at 1" || name == "hidpi at 2" || name == "desktop at 1.5")
            addRow(qPrintable(name), designed, corner, beside);
        // 960 x 540: the window is taller than the screen.
        else if (name == "desktop at 2")
            addRow(qPrintable(name), QPoint(414, 0), QPoint(1, 0), QPoint(flushEnd, 0));
        // 910 x 512: neither the design position nor the place beside fits.
        else if (name == "laptop at 1.5")
            addRow(qPrintable(name), QPoint(flushEnd, 0), QPoint(1, 0), QPoint(flushEnd, 0));
        else
            QSKIP("no placement known for this screen");
    }
    void windowsStayOnTheScreen()
    {
        QFETCH(QPoint, first);
        QFETCH(QPoint, opener);
        QFETCH(QPoint, comparison);
        BoxRecorder boxes;
        CalculatorWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QApplication::processEvents();
        const QRect area = form.screen()->availableGeometry();
        const QRect none;
        QTRY_COMPARE(form.frameGeometry().topLeft(),
                     expectedAt(first, form.frameGeometry(), area, none));

        QTest::mouseClick(child<QPushButton>(form, "compareButton"), Qt::LeftButton);
        CalculatorWindow& fresh = *form.comparisonWindows().front();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QApplication::processEvents();
        const QRect opened = form.frameGeometry();
        QCOMPARE(opened.topLeft(), expectedAt(opener, opened, area, none));
        QCOMPARE(fresh.frameGeometry().topLeft(),
                 expectedAt(comparison, fresh.frameGeometry(), area, opened));
        QVERIFY(area.contains(fresh.frameGeometry()) || fresh.height() > area.height());
    }
};

QTEST_MAIN(ScreenPlacementTest)
#include "ScreenPlacementTest.moc"
