#pragma once

#include <string>

namespace cli {

// An amount rounded to cents as plain text ("-1234.57": no grouping, "."
// before exactly two decimals): the text calc::formatFloat("0.00") gives,
// without its cost for the amounts money comes in.
std::string centsText(long double value);

} // namespace cli
