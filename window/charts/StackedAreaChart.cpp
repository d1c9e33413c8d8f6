/*
 * Shows layered amounts as stacked areas: each area's lower edge is the upper line of the area
 * before it, so every line carries a running total. setPoints adds each layer's amounts onto the
 * running sums, writes them into that layer's upper line, and then fits both axes to the totals.
 * The axes relabel themselves whenever their range changes. A right-button drag scrolls the plot
 * vertically, using a panning flag and the last mouse y.
 */
#include "StackedAreaChart.h"

#include "TickLabelAxis.h"

#include <QAreaSeries>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace window {

namespace {

// Most labels that fit the charts' design size without touching.
constexpr int maxDateSteps = 6;
constexpr int maxAmountSteps = 4;

// A range an axis can show: never empty.
std::pair<double, double> widened(double low, double high)
{
    // A single-payment schedule has firstX equal to lastX; widened(0, 0) gives (-1, 1), so the
    // axis is never empty.
    return high > low ? std::pair{low, high} : std::pair{low - 1, high + 1};
}

} // namespace

StackedAreaChart::StackedAreaChart(const QList<Layer>& layers, const AxisLabels& labels,
                                   QWidget* parent)
    : QChartView(parent), dateAxis_(new TickLabelAxis(labels.month, maxDateSteps)),
      amountAxis_(new TickLabelAxis(labels.amount, maxAmountSteps))
{
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    QChart* c = chart();
    c->setBackgroundRoundness(0);
    // The top amount label is centred on the plot area's top edge: room
    // for its upper half.
    const int halfLabel = (QFontMetrics(font()).height() + 1) / 2;
    // Two pixels on every side, plus room at the top for half a label.
    c->setMargins(QMargins(2, 2 + halfLabel, 2, 2));
    c->layout()->setContentsMargins(0, 0, 0, 0);
    c->setPlotAreaBackgroundBrush(Qt::white);
    c->setPlotAreaBackgroundVisible(true);
    c->legend()->setAlignment(Qt::AlignRight);
    c->legend()->setFont(font());
    for (TickLabelAxis* axis : {dateAxis_, amountAxis_}) {
        axis->setLabelsFont(font());
        // A placeholder range, so both axes have a valid range before any points arrive.
        axis->setRange(0, 1);
    }
    // No month to name until there is a schedule.
    dateAxis_->setLabelled(false);
    c->addAxis(dateAxis_, Qt::AlignBottom);
    c->addAxis(amountAxis_, Qt::AlignRight);
    for (const Layer& layer : layers)
        addLayer(layer);
}

void StackedAreaChart::addLayer(const Layer& layer)
{
    // The first layer has no base and fills down to zero; each later layer shares its lower line
    // with the upper line of the layer below.
    QLineSeries* base = areas_.isEmpty() ? nullptr : areas_.back()->upperSeries();
    auto* area = new QAreaSeries(new QLineSeries(this), base);
    area->setName(layer.name);
    area->setColor(layer.color);
    area->setPen(Qt::NoPen);
    chart()->addSeries(area);
    area->attachAxis(dateAxis_);
    area->attachAxis(amountAxis_);
    areas_.append(area);
}

void StackedAreaChart::setPoints(const QList<QList<QPointF>>& layers)
{
    QList<QPointF> stacked;
    for (qsizetype i = 0; i < areas_.size(); ++i) {
        // A layer with no list given is treated as having no points.
        const QList<QPointF> own = i < layers.size() ? layers[i] : QList<QPointF>();
        // Keeps the sums of earlier layers for the existing indices and pads with zeros; a shorter
        // layer cuts the totals down to its own length.
        stacked.resize(own.size(), QPointF(0, 0));
        for (qsizetype j = 0; j < own.size(); ++j)
            stacked[j] = QPointF(own[j].x(), stacked[j].y() + own[j].y());
        areas_[i]->upperSeries()->replace(stacked);
    }
    // With no points, the dates go unlabelled and the axes keep their previous range.
    dateAxis_->setLabelled(!stacked.isEmpty());
    if (!stacked.isEmpty())
        fitAxes(stacked.front().x(), stacked.back().x());
}

void StackedAreaChart::fitAxes(double firstX, double lastX)
{
    // Every area reaches down (or up) to zero.
    double yLow = 0;
    double yHigh = 0;
    // Checks every layer's line and not only the top one, because a negative amount in an upper
    // layer leaves a lower line higher.
    for (const QAreaSeries* area : areas_)
        for (const QPointF& point : area->upperSeries()->points()) {
            yLow = std::min(yLow, point.y());
            yHigh = std::max(yHigh, point.y());
        }
    const auto [xLow, xHigh] = widened(firstX, lastX);
    const auto [low, high] = widened(yLow, yHigh);
    dateAxis_->setRange(xLow, xHigh);
    amountAxis_->setRange(low, high);
}

void StackedAreaChart::mousePressEvent(QMouseEvent* event)
{
    // Other buttons keep the view's default handling.
    if (event->button() != Qt::RightButton)
        return QChartView::mousePressEvent(event);
    panning_ = true;
    panY_ = event->position().y();
    setCursor(Qt::ClosedHandCursor);
}

void StackedAreaChart::mouseMoveEvent(QMouseEvent* event)
{
    if (!panning_)
        return QChartView::mouseMoveEvent(event);
    const double y = event->position().y();
    // The plot follows the mouse: dragging down shows higher amounts.
    chart()->scroll(0, y - panY_);
    // Storing y makes each move scroll only by the distance since the previous event.
    panY_ = y;
}

void StackedAreaChart::mouseReleaseEvent(QMouseEvent* event)
{
    // A release that does not end a right-button pan goes to the default handler.
    if (event->button() != Qt::RightButton || !panning_)
        return QChartView::mouseReleaseEvent(event);
    panning_ = false;
    unsetCursor();
}

} // namespace window
