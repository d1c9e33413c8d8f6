#include "AxisTicks.h"

#include <cmath>

namespace window {

namespace {

double niceStep(double rough)
{
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * magnitude >= rough)
            return factor * magnitude;
    return 10 * magnitude;
}

} // namespace

std::vector<double> evenTicks(double min, double max, int maxSteps)
{
    std::vector<double> ticks;
    if (!(max > min) || maxSteps < 1 || !std::isfinite(max - min))
        return ticks;
    const double step = niceStep((max - min) / maxSteps);
    // Tolerates the rounding of min / step so that a tick on a bound is kept.
    const double slack = step * 1e-9;
    for (double k = std::ceil((min - slack) / step);; ++k) {
        const double tick = k * step;
        if (tick > max + slack)
            break;
        ticks.push_back(tick);
    }
    return ticks;
}

} // namespace window
