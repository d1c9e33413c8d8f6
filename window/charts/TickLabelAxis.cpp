#include "TickLabelAxis.h"

#include "AxisTicks.h"

namespace window {

namespace {

// The axis keys its labels by text, so two equal texts (two ticks in one
// month) are told apart by invisible zero-width spaces.
QString distinct(const QString& label, const QStringList& taken)
{
    QString text = label;
    while (taken.contains(text))
        text += QChar(0x200B);
    return text;
}

} // namespace

TickLabelAxis::TickLabelAxis(Labeller labeller, int maxSteps, QObject* parent)
    : QCategoryAxis(parent), labeller_(std::move(labeller)), maxSteps_(maxSteps)
{
    setLabelsPosition(AxisLabelsPositionOnValue);
    connect(this, &QValueAxis::rangeChanged, this, &TickLabelAxis::relabel);
}

void TickLabelAxis::setLabelled(bool labelled)
{
    labelled_ = labelled;
    relabel(min(), max());
}

void TickLabelAxis::relabel(double min, double max)
{
    for (const QString& label : categoriesLabels())
        remove(label);
    setStartValue(min);
    if (!labelled_)
        return;
    QStringList labels;
    for (const double tick : evenTicks(min, max, maxSteps_)) {
        labels << distinct(labeller_(tick), labels);
        append(labels.back(), tick);
    }
}

} // namespace window
