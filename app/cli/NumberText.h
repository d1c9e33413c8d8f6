#pragma once

#include <string>

namespace cli {

// Appends the shortest text that reads back as the same double
// ("248.71200000000002", "1e+21").
void appendShortest(std::string& out, double value);

// Appends a long double through the double nearest to it, or with its own
// shortest digits when it lies beyond the range of double.
void appendShortest(std::string& out, long double value);

} // namespace cli
