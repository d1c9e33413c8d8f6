#include "DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace calc::detail {

namespace {

bool holdsADouble(long double value)
{
    return static_cast<long double>(static_cast<double>(value)) == value;
}

// Reads what to_chars writes in scientific form: "d.ddde+XX".
DecimalDigits fromScientific(const char* begin, const char* end)
{
    DecimalDigits result;
    const char* p = begin;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.')
            result.digits[static_cast<std::size_t>(result.count++)] = *p;
    const bool negative = p + 1 != end && p[1] == '-';
    int exponent = 0;
    std::from_chars(p + 2, end, exponent);
    result.exponent = negative ? -exponent : exponent;
    return result;
}

template <class Real> DecimalDigits scientific(Real magnitude, int significant)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, significant - 1);
    return fromScientific(buffer, written.ptr);
}

// The digits of a double that is the double nearest a number of
// thousandths with at most 15 digits, as most amounts of a schedule are: the
// digits of that number. The same reasoning as for the shortest text holds.
std::optional<DecimalDigits> thousandthsDigits(long double value)
{
    constexpr double largest = 999'999'999'999.999;
    const double magnitude = std::fabs(static_cast<double>(value));
    if (!(magnitude >= 0.001 && magnitude <= largest))
        return std::nullopt;
    const auto thousandths = static_cast<std::int64_t>(std::nearbyint(magnitude * 1000));
    if (static_cast<double>(thousandths) / 1000 != magnitude ||
        static_cast<long double>(magnitude) != std::fabs(value))
        return std::nullopt;
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, thousandths).ptr;
    DecimalDigits result;
    result.count = static_cast<int>(end - text);
    std::copy(text, end, result.digits.begin());
    result.exponent = result.count - 4;
    result.trimTrailingZeros();
    return result;
}

} // namespace

void DecimalDigits::trimTrailingZeros()
{
    while (count > 1 && digits[static_cast<std::size_t>(count - 1)] == '0')
        --count;
}

DecimalDigits extendedDigits(long double value, int significant)
{
    return scientific(std::fabs(value), significant);
}

DecimalDigits roundedDigits(long double value, int significant)
{
    if (holdsADouble(value))
        return scientific(std::fabs(static_cast<double>(value)), significant);
    return extendedDigits(value, significant);
}

DecimalDigits tableDigits(long double value)
{
    constexpr int tableSignificant = 15;
    if (const auto digits = thousandthsDigits(value))
        return *digits;
    // Below the normal range a double has fewer digits to round with.
    if (holdsADouble(value) && std::fabs(value) >= std::numeric_limits<double>::min()) {
        char buffer[64];
        const auto written =
            std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                          std::chars_format::scientific);
        DecimalDigits shortest = fromScientific(buffer, written.ptr);
        if (shortest.count <= tableSignificant) {
            shortest.trimTrailingZeros();
            return shortest;
        }
    }
    DecimalDigits digits = roundedDigits(value, tableSignificant);
    digits.trimTrailingZeros();
    return digits;
}

} // namespace calc::detail
