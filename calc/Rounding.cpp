/*
 * Holds the out-of-line parts of the rounding helpers: the probe for precision, the throwing
 * paths, and integer powers.
 */
#include "Rounding.h"

#include "FloatError.h"

#include <cmath>

namespace calc {

namespace detail {

const bool extendedPrecision = [] {
    // volatile forces the sum to be computed at run time. 1 + 2^-63 differs from 1 only when the
    // significand has 64 bits.
    volatile long double one = 1;
    return one + 0x1p-63L != one;
}();

void throwInvalidOperation()
{
    throw FloatError::invalidOperation();
}
void throwOverflow()
{
    throw FloatError::overflow();
}
} // namespace detail

long double intPower(long double base, std::int64_t exponent)
{
    // Negating in unsigned arithmetic keeps the most negative int64 from overflowing.
    std::uint64_t n = exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent)
                                   : static_cast<std::uint64_t>(exponent);
    long double result = 1;
    long double square = base;
    while (n != 0) {
        if (n & 1)
            result *= square;
        n >>= 1;
        // Skipping the final squaring avoids an overflow that the result would not use.
        if (n != 0)
            square *= square;
    }
    if (std::isinf(result))
        throw FloatError::overflow();
    if (exponent >= 0)
        return result;
    if (result == 0)
        throw FloatError::divisionByZero();
    return 1 / result;
}

} // namespace calc
