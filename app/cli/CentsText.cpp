#include "CentsText.h"

#include "calc/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace cli {

namespace {

// Below this the hundredfold value is exact to far better than a millionth
// of a cent, and the 18 significant digits that formatFloat rounds through
// first move it by less than a millionth of a cent.
constexpr long double fastLimit = 1e9L;
constexpr long double halfMargin = 1e-6L;

std::string centsOf(std::int64_t cents, bool negative)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, cents).ptr;
    std::string text(digits, end);
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), '0');
    text.insert(text.size() - 2, 1, '.');
    if (negative && cents != 0)
        text.insert(0, 1, '-');
    return text;
}

} // namespace

std::string centsText(long double value)
{
    const long double magnitude = std::fabs(value);
    if (magnitude < fastLimit) {
        const long double hundredfold = magnitude * 100;
        const long double whole = std::floor(hundredfold);
        const long double fraction = hundredfold - whole;
        // Near a half, the digits formatFloat rounds through decide.
        if (std::fabs(fraction - 0.5L) > halfMargin) {
            const auto cents = static_cast<std::int64_t>(whole) + (fraction > 0.5L ? 1 : 0);
            return centsOf(cents, std::signbit(value));
        }
    }
    return calc::formatFloat("0.00", value, calc::FormatSettings{});
}

std::string centsText(calc::Cents cents)
{
    // Money stays far from the ends of the 64-bit range: the negation is safe.
    const bool negative = cents.count < 0;
    return centsOf(negative ? -cents.count : cents.count, negative);
}

std::string centsField(const calc::Money& money)
{
    return money ? centsText(*money) : std::string();
}

} // namespace cli
