/*
 * Checks a StackedAreaChart as a user meets it: each test gets a fresh two-layer chart from init,
 * shown at a fixed size and exposed, feeds it layers through setPoints, then reads back its areas,
 * its axes' ranges and labels, and the text items of its scene. The drag helper plays mouse
 * gestures on the viewport, and amountRange reads the vertical axis as one comparable pair.
 * Together they check the stacking, the even steps of both axes' labels, that labels stay inside
 * the viewport, right-button panning, the absent wheel zoom, and that new points undo a pan.
 */
#include "window/charts/StackedAreaChart.h"

#include "window/ChartLabels.h"
#include "window/charts/TickLabelAxis.h"

#include <QAreaSeries>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QTest>

using window::StackedAreaChart;

namespace {

// A flat two-point layer from firstX to lastX at height y; two of these over one span make a chart
// whose stack top is the first layer's height plus the second's.
QList<QPointF> line(double firstX, double lastX, double y)
{
    return {{firstX, y}, {lastX, y}};
}

// The labels as the user reads them, without the invisible marks that keep
// equal texts apart.
QStringList shownLabels(window::TickLabelAxis* axis)
{
    QStringList labels = axis->categoriesLabels();
    // The loop binds each label by reference, so every mark is removed in place; two labels that
    // read the same then compare equal, as the two-months row expects.
    for (QString& label : labels)
        label.remove(QChar(0x200B));
    return labels;
}

} // namespace

class StackedAreaChartTest : public QObject {
    Q_OBJECT

    std::unique_ptr<StackedAreaChart> chart;

    // Presses at the viewport's centre and moves in two steps before releasing, so the chart sees
    // a move between press and release; with dy 30 the pointer goes to +15, then +30, then is
    // released at +30.
    void drag(Qt::MouseButton button, int dy)
    {
        QWidget* viewport = chart->viewport();
        const QPoint start = viewport->rect().center();
        QTest::mousePress(viewport, button, {}, start);
        QTest::mouseMove(viewport, start + QPoint(0, dy / 2));
        QTest::mouseMove(viewport, start + QPoint(0, dy));
        QTest::mouseRelease(viewport, button, {}, start + QPoint(0, dy));
    }

    std::pair<double, double> amountRange() const
    {
        // Returned as a pair so that one QCOMPARE checks both ends, as fitted against panned does.
        return {chart->amountAxis()->min(), chart->amountAxis()->max()};
    }

private slots:
    void init()
    {
        chart = std::make_unique<StackedAreaChart>(
            QList<StackedAreaChart::Layer>{{"Principal", Qt::red}, {"Interest", Qt::green}},
            window::axisLabels(calc::FormatSettings{}));
        chart->resize(489, 112);
        chart->show();
        // Waiting for exposure lets the view lay itself out, so scene positions and the viewport's
        // rectangle are final before a test measures them.
        QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    }

    void stacksEachLayerOnTheOnesBefore()
    {
        chart->setPoints({{{1, 10}, {2, 20}}, {{1, 1}, {2, 2}}});
        // The first layer is drawn as given.
        QCOMPARE(chart->area(0)->upperSeries()->points(), (QList<QPointF>{{1, 10}, {2, 20}}));
        // The second layer rides on the first: 10 + 1 = 11 and 20 + 2 = 22.
        QCOMPARE(chart->area(1)->upperSeries()->points(), (QList<QPointF>{{1, 11}, {2, 22}}));
        // The second area's floor is the very series that forms the first one's top, so the bands
        // meet with no gap.
        QCOMPARE(chart->area(1)->lowerSeries(), chart->area(0)->upperSeries());
        // The amount axis runs from zero to the top of the stack, 22.
        QCOMPARE(amountRange(), std::pair(0.0, 22.0));
    }

    void labelsAmountsAtEvenSteps_data()
    {
        QTest::addColumn<double>("highest");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("payments") << 248.712 << QStringList{"0", "100", "200"};
        QTest::newRow("thousands grouped") << 12345.0 << QStringList{"0", "5,000", "10,000"};
        QTest::newRow("thousandths") << 0.005 << QStringList{"0", "0.002", "0.004"};
    }
    void labelsAmountsAtEvenSteps()
    {
        QFETCH(double, highest);
        QFETCH(QStringList, labels);
        // The second layer is zero, so the stack tops out at exactly highest and that alone sets
        // the amount labels.
        chart->setPoints({line(40787, 42125, highest), line(40787, 42125, 0)});
        QCOMPARE(shownLabels(chart->amountAxis()), labels);
    }

    void labelsMonthsAtEvenSteps_data()
    {
        QTest::addColumn<double>("lastX");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("45 months") << 42125.0 << QStringList{"04/2012", "08/2013", "12/2014"};
        // Two months: several labels fall in one month, as the axis steps
        // evenly rather than by months.
        QTest::newRow("two months") << 40847.0 << QStringList{"09/2011", "09/2011", "09/2011",
                                                              "10/2011", "10/2011", "10/2011"};
    }
    void labelsMonthsAtEvenSteps()
    {
        QFETCH(double, lastX);
        QFETCH(QStringList, labels);
        // Only the span of x decides the month labels; the heights 100 and 5 just give the chart
        // something to draw.
        chart->setPoints({line(40787, lastX, 100), line(40787, lastX, 5)});
        QCOMPARE(shownLabels(chart->dateAxis()), labels);
    }

    void labelsNoMonthBeforeThereArePoints()
    {
        QCOMPARE(shownLabels(chart->dateAxis()), QStringList());
        chart->setPoints({line(40787, 42125, 100), line(40787, 42125, 5)});
        QVERIFY(!shownLabels(chart->dateAxis()).isEmpty());
    }

    // Labels centred on the axes' ends reach past the plot area; the chart
    // leaves them room.
    void everyLabelLiesWholeWithinTheChart_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::newRow("before any points") << QList<QPointF>();
        QTest::newRow("top amount on a tick") << line(40787, 42125, 2000);
        QTest::newRow("first and last month on ticks") << line(40000, 41000, 248.712);
        QTest::newRow("wide amounts") << line(40000, 41000, 123456789.0);
    }
    void everyLabelLiesWholeWithinTheChart()
    {
        QFETCH(QList<QPointF>, points);
        if (!points.isEmpty())
            chart->setPoints({points, line(points.front().x(), points.back().x(), 0)});
        // Lets pending layout and label updates reach the scene before their positions are read.
        QApplication::processEvents();
        int labels = 0;
        for (const QGraphicsItem* item : chart->scene()->items()) {
            const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            // Only visible text items with words in them count as labels; other scene items and
            // blank texts are skipped.
            if (!text || !text->isVisible() || text->toPlainText().isEmpty())
                continue;
            ++labels;
            // Maps the label's scene rectangle into view coordinates, where the viewport's own
            // rectangle can hold it.
            const QRect shown = chart->mapFromScene(text->sceneBoundingRect()).boundingRect();
            QVERIFY2(chart->viewport()->rect().contains(shown),
                     qPrintable(text->toPlainText() + " at " + QString::number(shown.top()) + "," +
                                QString::number(shown.left())));
        }
        // Requires at least two labels, so the test cannot pass by finding none.
        QVERIFY(labels >= 2);
    }

    void pansVerticallyWithTheRightButtonOnly()
    {
        chart->setPoints({line(40787, 42125, 200), line(40787, 42125, 50)});
        const auto fitted = amountRange();
        const double firstMonth = chart->dateAxis()->min();
        const double lastMonth = chart->dateAxis()->max();

        drag(Qt::LeftButton, 30);
        // A left-button drag moves nothing.
        QCOMPARE(amountRange(), fitted);

        drag(Qt::RightButton, 30);
        const auto panned = amountRange();
        QVERIFY(panned.first > fitted.first);
        // The right drag shifts the amount range without changing its span, and leaves the date
        // axis alone.
        QCOMPARE(panned.second - panned.first, fitted.second - fitted.first);
        QCOMPARE(chart->dateAxis()->min(), firstMonth);
        QCOMPARE(chart->dateAxis()->max(), lastMonth);
        QVERIFY(!shownLabels(chart->amountAxis()).isEmpty());
    }

    void doesNotZoomWithTheWheel()
    {
        chart->setPoints({line(40787, 42125, 200), line(40787, 42125, 50)});
        const auto fitted = amountRange();
        // An angle delta of 120 is one notch of a standard wheel, delivered straight to the
        // viewport where a zooming chart would react.
        QWheelEvent wheel(QPointF(100, 50), chart->mapToGlobal(QPointF(100, 50)), {}, {0, 120},
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart->viewport(), &wheel);
        QCOMPARE(amountRange(), fitted);
    }

    void newPointsUndoThePanning()
    {
        chart->setPoints({line(40787, 42125, 200), line(40787, 42125, 50)});
        const auto fitted = amountRange();
        drag(Qt::RightButton, 30);
        QVERIFY(amountRange() != fitted);
        // Setting the same points again refits the amount axis to them, dropping the earlier
        // right-button pan.
        chart->setPoints({line(40787, 42125, 200), line(40787, 42125, 50)});
        QCOMPARE(amountRange(), fitted);
    }
};

QTEST_MAIN(StackedAreaChartTest)
#include "StackedAreaChartTest.moc"
