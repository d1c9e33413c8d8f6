#pragma once

#include "calc/Deal.h"

#include <string>

namespace cli {

// An APR in percent as --json and --batch write it: three decimals after a
// "." ("6.742").
std::string aprText(long double apr);

// The deal and the disclosure box of a computed loan as --deal prints it:
// one line a figure, the values aligned on the right, then the box as a
// contract frames it, its four figures under their headings.
std::string dealText(const calc::Deal& deal);

} // namespace cli
