#pragma once

#include <cstdint>

namespace calc {

// Narrows to a 64-bit real. Throws FloatError: overflow beyond the double
// range (an infinity can only come from an overflow), invalid for NaN.
double narrow(long double value);

// Rounds to thousandths: the value narrowed to a double, divided by the
// double nearest 0.001, rounded to an integer with halves to even, multiplied
// back, the product narrowed again. Quotient and product are long double.
// Throws FloatError when the integer does not fit 64 bits (amounts of about
// 9.22e15 and more).
double roundToThousandths(long double value);

// base raised to an integer power by repeated squaring; a negative exponent
// gives the reciprocal. Overflow gives infinity; the reciprocal of zero
// throws FloatError.
long double intPower(long double base, std::int64_t exponent);

} // namespace calc
