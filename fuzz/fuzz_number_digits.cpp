// The decimal digits of the integer and double conversions, and the table
// text written from them, against those of the long double conversion:
// identical for every double and every long double.
#include "FuzzCheck.h"
#include "calc/DecimalDigits.h"
#include "calc/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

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
    char text[calc::tableTextRoom + 1];
    char expected[calc::tableTextRoom + 1];
    const std::string_view written(text, calc::writeTableText(text, value, ".") - text);
    FUZZ_CHECK(written == std::string_view(expected, calc::detail::putTableText(expected, value < 0,
                                                                                reference, ".") -
                                                         expected));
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
