#pragma once

#include <vector>

namespace window {

// Label positions within [min, max] at an even step of 1, 2 or 5 times a
// power of ten, the smallest such step that gives at most maxSteps steps
// over the range. Empty for an empty or reversed range.
std::vector<double> evenTicks(double min, double max, int maxSteps);

} // namespace window
