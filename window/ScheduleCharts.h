#pragma once

#include "ChartPoints.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace window {

class StackedAreaChart;

// The texts of the charts' axes: a month for a date serial, and an amount.
struct AxisLabels {
    std::function<QString(double serial)> month;
    std::function<QString(double amount)> amount;
};

// The Graph tab's two charts: "Amortization", the principal and the interest
// of each payment stacked, and "Repayment", the interest still to pay. They
// live in a module of their own (window/charts), loaded the first time they
// are needed, so that Qt Charts plays no part in the program's start.
class ScheduleCharts {
public:
    virtual ~ScheduleCharts() = default;

    // Replaces what both charts show.
    virtual void plot(const std::vector<PlottedRow>& rows) = 0;

    virtual StackedAreaChart* amortizationChart() const = 0;
    virtual StackedAreaChart* repaymentChart() const = 0;
};

// The module's entry point: builds the charts, each filling its page.
using MakeScheduleCharts = ScheduleCharts* (*)(QWidget* amortizationPage, QWidget* repaymentPage,
                                               const AxisLabels& labels);
inline constexpr char makeScheduleChartsSymbol[] = "calvorinMakeScheduleCharts";

} // namespace window
