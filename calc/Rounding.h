#pragma once

#include <cmath>
#include <cstdint>

namespace calc {

namespace detail {
[[noreturn]] void throwInvalidOperation();
[[noreturn]] void throwOverflow();
} // namespace detail

// Narrows to a 64-bit real. Throws FloatError: overflow beyond the double
// range (an infinity can only come from an overflow), invalid for NaN.
inline double narrow(long double value)
{
    if (std::isnan(value))
        detail::throwInvalidOperation();
    // Values just above DBL_MAX that still round down to it are fine.
    const double narrowed = static_cast<double>(value);
    if (std::isinf(narrowed))
        detail::throwOverflow();
    return narrowed;
}

namespace detail {
// True where long double arithmetic keeps its 64 bits of precision. It does
// not under Valgrind, whose x87 has 53: there the fast rounding below would
// be wrong, so it is not used.
extern const bool extendedPrecision;
} // namespace detail

// The nearest integer, halves to even, as rint gives it in the default
// rounding mode, sign of zero included. Up to 2^62 the long double sum with
// 1.5 * 2^63 has a unit in its last place of 1, so the addition itself
// rounds: a few cycles where the x87 rounding instruction takes twenty, on
// the walk's longest chain of dependent steps.
inline long double roundHalfToEven(long double value)
{
    constexpr long double shift = 0x1.8p63L;
    constexpr long double fastLimit = 0x1p62L;
    if (value == 0)
        return value;
    if (detail::extendedPrecision) {
        if (value > 0 && value <= fastLimit)
            return (value + shift) - shift;
        if (value < 0 && value >= -fastLimit)
            return -((shift - value) - shift);
    }
    return std::rint(value);
}

// Rounds to thousandths: the value narrowed to a double, divided by the
// double nearest 0.001, rounded to an integer with halves to even, multiplied
// back, the product narrowed again. Quotient and product are long double, as
// on the x87 unit. Throws FloatError when the integer does not fit 64 bits
// (amounts of about 9.22e15 and more). Inline: the walk calls it three times
// a row.
inline double roundToThousandths(long double value)
{
    constexpr long double factor = static_cast<long double>(0.001);
    const long double quotient = static_cast<long double>(narrow(value)) / factor;
    const long double integer = roundHalfToEven(quotient);
    if (!(integer >= -0x1p63L && integer < 0x1p63L))
        detail::throwInvalidOperation();
    return narrow(integer * factor);
}

// base raised to an integer power by repeated squaring; a negative exponent
// gives the reciprocal of the positive power. Throws FloatError when that
// power overflows, or when it is zero and its reciprocal is asked for.
long double intPower(long double base, std::int64_t exponent);

} // namespace calc
