#pragma once

#include <QCategoryAxis>
#include <functional>

namespace window {

// A value axis that labels itself at even steps with texts of its own
// making, and relabels whenever its range changes (a computation, panning).
class TickLabelAxis : public QCategoryAxis {
    Q_OBJECT
public:
    using Labeller = std::function<QString(double)>;

    TickLabelAxis(Labeller labeller, int maxSteps, QObject* parent = nullptr);

    // An axis with nothing to show yet draws no labels, whatever its range.
    void setLabelled(bool labelled);

private:
    void relabel(double min, double max);

    Labeller labeller_;
    int maxSteps_;
    bool labelled_ = true;
};

} // namespace window
