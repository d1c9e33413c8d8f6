// The room the calculator window has: the whole client area at its design
// size, a client area that scrolls to every control where the window is
// smaller (a small screen, a large scale), and the results taking the room
// of a larger window while the inputs stay where they are. Runs once for
// each screen and scale it is given.
#include "DataRows.h"
#include "FormReadings.h"
#include "FormSteps.h"
#include "window/CalculatorWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

using window::CalculatorWindow;

namespace {

const QSize designSize(517, 533);

QRect inWindow(const QWidget& control, const QWidget& window)
{
    return {control.mapTo(&window, QPoint(0, 0)), control.size()};
}

// The part of a control the client area's scroll area shows.
QRect shownPart(const QWidget& control, const QScrollArea& scroller)
{
    const QRect placed(control.mapTo(scroller.viewport(), QPoint(0, 0)), control.size());
    return placed.intersected(scroller.viewport()->rect());
}

} // namespace

class WindowRoomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CalculatorWindow> form;

    QScrollArea* clientScroller() const { return child<QScrollArea>(*form, "clientScrollArea"); }
    bool fitsTheScreen() const
    {
        const QSize room = form->screen()->availableGeometry().size();
        return room.width() >= 600 && room.height() >= 600;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        form = std::make_unique<CalculatorWindow>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QApplication::processEvents();
    }
    void cleanup()
    {
        form.reset();
        qApp->setStyleSheet(QString());
    }

    // Where the window fits, it is the client area's design size under the
    // menu bar, and every pixel of the client area shows, down to the
    // footer's last line, even with a menu bar its style makes taller.
    void theWholeClientAreaShows_data()
    {
        QTest::addColumn<QString>("styleSheet");
        addRow("the style's menu bar", QString());
        addRow("a menu bar with room around its items", QString("QMenuBar { padding: 4px; }"));
    }
    void theWholeClientAreaShows()
    {
        QFETCH(QString, styleSheet);
        if (!fitsTheScreen())
            QSKIP("the window is larger than this screen");
        // A window made, then shown under the style sheet, as a desktop
        // polishes its menu bar only when it shows.
        form.reset();
        form = std::make_unique<CalculatorWindow>();
        qApp->setStyleSheet(styleSheet);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QApplication::processEvents();
        auto* clientArea = child<QWidget>(*form, "clientArea");
        QCOMPARE(clientArea->size(), designSize);
        QCOMPARE(clientArea->visibleRegion().boundingRect(), clientArea->rect());
        QVERIFY(!clientScroller()->verticalScrollBar()->isVisible());
        QVERIFY(!clientScroller()->horizontalScrollBar()->isVisible());
        QCOMPARE(form->height(), form->menuBar()->height() + designSize.height());
        const auto* link = child<QLabel>(*form, "companyLinkLabel");
        QCOMPARE(shownPart(*link, *clientScroller()),
                 inWindow(*link, *clientScroller()->viewport()));
    }

    // A window that does not fit its screen is made to fit, and its client
    // area scrolls to the last control: by the keyboard, as the focus moves
    // to the result tabs, and to the footer below them.
    void aWindowLargerThanTheScreenScrollsToEveryControl()
    {
        const QRect area = form->screen()->availableGeometry();
        QTRY_VERIFY(area.contains(form->frameGeometry()));
        if (fitsTheScreen())
            form->resize(300, 200); // smaller than the client area both ways
        QScrollArea* scroller = clientScroller();
        QTRY_VERIFY(scroller->verticalScrollBar()->maximum() > 0);
        // Cut short on a screen wide enough, it scrolls only up and down.
        if (!fitsTheScreen())
            QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);
        else
            QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);

        auto* compare = child<QPushButton>(*form, "compareButton");
        auto* results = child<QTabWidget>(*form, "resultTabs");
        QVERIFY(waitForFocus(compare));
        QTest::keyClick(compare, Qt::Key_Tab);
        QTRY_VERIFY(results->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(!shownPart(*results, *scroller).isEmpty());

        auto* link = child<QLabel>(*form, "companyLinkLabel");
        scroller->ensureWidgetVisible(link);
        QCOMPARE(shownPart(*link, *scroller).size(), link->size());
        auto* first = child<QWidget>(*form, "loanAmountEdit");
        scroller->ensureWidgetVisible(first);
        QCOMPARE(shownPart(*first, *scroller).size(), first->size());
    }

    // A larger window gives its room to the schedule's grid, the charts and
    // the totals, the grid's columns sharing its width; every input stays
    // where it was, the input tabs keep their height unless they show the
    // charts, and the footer goes to the bottom.
    void aLargerWindowGivesItsRoomToTheResults()
    {
        if (!fitsTheScreen())
            QSKIP("no room on this screen for a larger window");
        QTableView* grid = scheduleGrid(*form);
        auto* charts = onPage(*form, "graphPage", "amortizationChartPage");
        auto* totals = onPage(*form, "totalsTab", "totalsScrollArea");
        auto* totalsScroll = qobject_cast<QScrollArea*>(totals)->verticalScrollBar();
        const QList<QWidget*> inputs = {child(*form, "loanAmountEdit"), child(*form, "termEdit"),
                                        child(*form, "interestRateEdit"),
                                        child(*form, "startDatePicker"),
                                        child(*form, "extrasTabs")};
        QList<QRect> placed;
        for (QWidget* input : inputs)
            placed << inWindow(*input, *form);
        const QSize gridSize = grid->size();
        const QSize chartSize = charts->size();
        const QSize totalsSize = totals->size();
        const int columnsWidth = grid->horizontalHeader()->length();
        showPage(child(*form, "totalsTab"));
        const int totalsHidden = totalsScroll->maximum();

        form->resize(form->size() + QSize(300, 240));
        QTRY_COMPARE(child(*form, "clientArea")->size(), designSize + QSize(300, 240));
        for (qsizetype i = 0; i < inputs.size(); ++i)
            QCOMPARE(inWindow(*inputs[i], *form), placed[i]);
        // Each page as a user looks at it.
        for (const char* page : {"graphPage", "schedulePage", "totalsTab"})
            showPage(child(*form, page));
        showPage(child(*form, "amortizationChartPage"));
        QCOMPARE(grid->size(), gridSize + QSize(300, 120));
        QCOMPARE(charts->size(), chartSize + QSize(300, 120));
        QCOMPARE(totals->size(), totalsSize + QSize(300, 120));
        // The totals show 120 pixels more of themselves.
        QTRY_VERIFY(totalsScroll->maximum() <= std::max(0, totalsHidden - 120));
        // The grid's columns share its new width.
        QCOMPARE(grid->horizontalHeader()->length(), columnsWidth + 300);
        // While the input tabs show inputs, they keep their height and the
        // results take all the room.
        showPage(child(*form, "mainPage"));
        QCOMPARE(child(*form, "inputTabs")->height(), 171);
        QCOMPARE(child(*form, "computeButton")->y(), 240);
        QCOMPARE(grid->size(), gridSize + QSize(300, 240));
        QCOMPARE(totals->size(), totalsSize + QSize(300, 240));
        const auto* credit = child<QLabel>(*form, "sponsorCreditLabel");
        QCOMPARE(credit->y(), 518 + 240);
        for (const char* name : {"designReportButton", "compareButton", "resultTabs"}) {
            QWidget* control = child(*form, name);
            QVERIFY2(child(*form, "clientArea")
                         ->rect()
                         .contains(inWindow(*control, *child(*form, "clientArea"))),
                     name);
        }
        // Back at the design size, every control is where it was placed.
        form->resize(form->size() - QSize(300, 240));
        QTRY_COMPARE(grid->size(), gridSize);
        QCOMPARE(child(*form, "resultTabs")->geometry(), QRect(8, 280, 505, 233));
        QCOMPARE(credit->pos(), QPoint(8, 518));
        showPage(child(*form, "schedulePage"));
        QCOMPARE(grid->horizontalHeader()->length(), columnsWidth);
    }
};

QTEST_MAIN(WindowRoomTest)
#include "WindowRoomTest.moc"
