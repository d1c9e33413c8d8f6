// The decimal digits of the double conversion against those of the long
// double conversion: identical for every double and every long double.
#include "FuzzCheck.h"
#include "calc/DecimalDigits.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

using calc::detail::DecimalDigits;

bool same(const DecimalDigits& a, const DecimalDigits& b)
{
    return a.view() == b.view() && a.exponent == b.exponent;
}

void check(long double value)
{
    if (!std::isfinite(value) || value == 0)
        return;
    DecimalDigits reference = calc::detail::extendedDigits(value, 15);
    reference.trimTrailingZeros();
    FUZZ_CHECK(same(calc::detail::tableDigits(value), reference));
    for (int significant : {15, 18})
        FUZZ_CHECK(same(calc::detail::roundedDigits(value, significant),
                        calc::detail::extendedDigits(value, significant)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        check(value);
    }
    if (size >= 10) {
        long double value = 0;
        std::memcpy(&value, data, 10); // the x87 value bits; the rest is padding
        check(value);
    }
    return 0;
}
