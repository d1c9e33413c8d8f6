#pragma once

#include "ScheduleCharts.h"
#include "calc/FormatSettings.h"

namespace window {

// The charts' axis texts in the window's formats: "MM/YYYY" for a date
// serial and "#,##0.###" for an amount, with the locale's separators.
AxisLabels axisLabels(const calc::FormatSettings& settings);

} // namespace window
