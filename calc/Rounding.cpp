#include "Rounding.h"

#include "FloatError.h"

#include <cmath>

namespace calc {

double narrow(long double value)
{
    if (std::isnan(value))
        throw FloatError::invalidOperation();
    // Values just above DBL_MAX that still round down to it are fine.
    const double narrowed = static_cast<double>(value);
    if (std::isinf(narrowed))
        throw FloatError::overflow();
    return narrowed;
}

double roundToThousandths(long double value)
{
    // The factor is the double nearest 0.001, widened; the quotient and the
    // product are formed in long double, as the x87 unit does.
    static const long double factor = static_cast<long double>(0.001);
    const long double quotient = static_cast<long double>(narrow(value)) / factor;
    // rintl rounds halves to even in the default rounding mode.
    const long double integer = std::rint(quotient);
    if (!(integer >= -0x1p63L && integer < 0x1p63L))
        throw FloatError::invalidOperation();
    return narrow(integer * factor);
}

long double intPower(long double base, std::int64_t exponent)
{
    std::uint64_t n = exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent)
                                   : static_cast<std::uint64_t>(exponent);
    long double result = 1;
    long double square = base;
    while (n != 0) {
        if (n & 1)
            result *= square;
        n >>= 1;
        if (n != 0)
            square *= square;
    }
    if (exponent >= 0)
        return result;
    if (result == 0)
        throw FloatError::divisionByZero();
    return 1 / result;
}

} // namespace calc
