#pragma once

#include "calc/Cents.h"

#include <string>

namespace cli {

// An amount rounded to cents as plain text ("-1234.57": no grouping, "."
// before exactly two decimals): the text calc::formatFloat("0.00") gives,
// without its cost for the amounts money comes in.
std::string centsText(long double value);
// A figure to thousandths in the same form ("7.525"), as
// calc::formatFloat("0.000") gives it.
std::string thousandthsText(long double value);
// A whole number of cents in the same form.
std::string centsText(calc::Cents cents);
// An amount as a CSV field: its cents, or nothing where it has none.
std::string centsField(const calc::Money& money);

} // namespace cli
