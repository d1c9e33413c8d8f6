#include "ChartLabels.h"

#include "calc/DateSerial.h"
#include "calc/NumberFormat.h"

#include <cmath>

namespace window {

AxisLabels axisLabels(const calc::FormatSettings& settings)
{
    return {
        [settings](double serial) {
            const calc::Date date = calc::serialToDate(static_cast<int>(std::floor(serial)));
            return QString::fromStdString(calc::monthYearText(date.month, date.year, settings));
        },
        [settings](double amount) {
            return QString::fromStdString(
                calc::formatFloat(calc::picture::axisAmount, amount, settings));
        },
    };
}

} // namespace window
