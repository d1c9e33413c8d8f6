#pragma once

#include "window/ScheduleCharts.h"

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPointF>

class QAreaSeries;

namespace window {

class TickLabelAxis;

// Area series stacked one on another over the months of a schedule, the
// amounts on a right-hand axis and the months on the bottom axis, both
// labelled at even steps with the texts the labels give. The user may pan it
// vertically with the right mouse button; it does not zoom.
class StackedAreaChart : public QChartView {
    Q_OBJECT
public:
    struct Layer {
        QString name;
        QColor color;
    };

    StackedAreaChart(const QList<Layer>& layers, const AxisLabels& labels,
                     QWidget* parent = nullptr);

    QAreaSeries* area(int layer) const { return areas_.at(layer); }
    TickLabelAxis* dateAxis() const { return dateAxis_; }
    TickLabelAxis* amountAxis() const { return amountAxis_; }

    // Replaces every layer's points (x a date serial, y the layer's own
    // amount) and fits both axes to them, which undoes any panning. All
    // layers have the same x values, in ascending order.
    void setPoints(const QList<QList<QPointF>>& layers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void addLayer(const Layer& layer);
    void fitAxes(double firstX, double lastX);

    TickLabelAxis* dateAxis_;
    TickLabelAxis* amountAxis_;
    // Bottom layer first; each lies on the top line of the one before.
    QList<QAreaSeries*> areas_;
    bool panning_ = false;
    double panY_ = 0;
};

} // namespace window
