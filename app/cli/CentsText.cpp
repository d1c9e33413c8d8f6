#include "CentsText.h"

#include "calc/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace cli {

namespace {

// Below this the scaled value (a hundred or a thousand times) is exact to far
// better than a millionth of its last place, and the 18 significant digits
// that formatFloat rounds through first move it by less than that.
constexpr long double fastLimit = 1e8L;
constexpr long double halfMargin = 1e-6L;

// units / scale with as many decimals as scale has zeros ("-12.345").
std::string unitsText(std::uint64_t units, std::uint64_t scale, bool negative)
{
    char text[32];
    char* end = text;
    if (negative && units != 0)
        *end++ = '-';
    end = std::to_chars(end, text + sizeof text, units / scale).ptr;
    *end++ = '.';
    for (std::uint64_t place = scale / 10; place > 0; place /= 10)
        *end++ = static_cast<char>('0' + units / place % 10);
    return std::string(text, end);
}

// The text formatFloat gives `value` with the picture of `scale`'s
// decimals, without its cost where the rounding is sure.
std::string fixedText(long double value, std::uint64_t scale, std::string_view picture)
{
    const long double magnitude = std::fabs(value);
    if (magnitude < fastLimit) {
        const long double scaled = magnitude * static_cast<long double>(scale);
        const long double whole = std::floor(scaled);
        const long double fraction = scaled - whole;
        // Near a half, the digits formatFloat rounds through decide.
        if (std::fabs(fraction - 0.5L) > halfMargin) {
            const auto units = static_cast<std::uint64_t>(whole) + (fraction > 0.5L ? 1 : 0);
            return unitsText(units, scale, std::signbit(value));
        }
    }
    return calc::formatFloat(picture, value, calc::FormatSettings{});
}

} // namespace

std::string centsText(long double value)
{
    return fixedText(value, 100, "0.00");
}

std::string thousandthsText(long double value)
{
    return fixedText(value, 1000, "0.000");
}

std::string centsText(calc::Cents cents)
{
    // Money stays far from the ends of the 64-bit range: the negation is safe.
    const bool negative = cents.count < 0;
    return unitsText(static_cast<std::uint64_t>(negative ? -cents.count : cents.count), 100,
                     negative);
}

std::string centsField(const calc::Money& money)
{
    return money ? centsText(*money) : std::string();
}

} // namespace cli
