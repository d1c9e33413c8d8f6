#pragma once

#include "window/ScheduleCharts.h"

namespace window {

// The Graph tab's charts as Qt Charts draws them.
class AreaCharts : public ScheduleCharts {
public:
    AreaCharts(QWidget* amortizationPage, QWidget* repaymentPage, const AxisLabels& labels);

    void plot(const std::vector<PlottedRow>& rows) override;
    StackedAreaChart* amortizationChart() const override { return amortization_; }
    StackedAreaChart* repaymentChart() const override { return repayment_; }

private:
    AxisLabels labels_;
    StackedAreaChart* amortization_;
    StackedAreaChart* repayment_;
};

} // namespace window
