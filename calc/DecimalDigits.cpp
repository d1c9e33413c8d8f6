#include "DecimalDigits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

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

constexpr int largestFivePower = 27; // 5^27 < 2^63

constexpr std::array<std::uint64_t, largestFivePower + 1> fivePowers = [] {
    std::array<std::uint64_t, largestFivePower + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 5;
    return powers;
}();

constexpr std::array<std::uint64_t, 20> tenPowers = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// m * 2^shift * 10^scale rounded to an integer, halves to even, exactly:
// m * 5^scale is at most 117 bits.
std::uint64_t scaledAndRounded(std::uint64_t m, int shift, int scale)
{
    using Wide = unsigned __int128;
    const Wide product = Wide{m} * fivePowers[static_cast<std::size_t>(scale)];
    const int bits = shift + scale;
    if (bits >= 0)
        return static_cast<std::uint64_t>(product << bits);
    const int drop = -bits;
    if (drop >= 120)
        return 0;
    const Wide kept = product >> drop;
    const Wide rest = product - (kept << drop);
    const Wide half = Wide{1} << (drop - 1);
    const bool up = rest > half || (rest == half && (kept & 1) != 0);
    return static_cast<std::uint64_t>(kept) + (up ? 1 : 0);
}

// n without its trailing zeros (n is not 0), and how many there were.
int dropTrailingZeros(std::uint64_t& n)
{
    int zeros = 0;
    for (const auto& [power, count] :
         {std::pair<std::uint64_t, int>{100'000'000, 8}, {10'000, 4}, {100, 2}, {10, 1}}) {
        if (n % power == 0) {
            n /= power;
            zeros += count;
        }
    }
    return zeros;
}

// |magnitude| (a normal double) rounded to `significant` digits in exact
// integer arithmetic, where 10 to the power of the digits to shift is a
// power of 5 that fits 64 bits; empty elsewhere.
std::optional<DecimalSignificand> exactSignificand(double magnitude, int significant)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased == 0x7FF)
        return std::nullopt;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = biased - 1075;
    // floor(log10(magnitude)) is this or one more.
    int exponent = ((biased - 1023) * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = significant - 1 - exponent;
        if (scale < 0 || scale > largestFivePower)
            return std::nullopt;
        std::uint64_t n = scaledAndRounded(m, shift, scale);
        const std::uint64_t top = tenPowers[static_cast<std::size_t>(significant)];
        if (n > top) {
            ++exponent;
            continue;
        }
        if (n < tenPowers[static_cast<std::size_t>(significant - 1)]) {
            --exponent;
            continue;
        }
        if (n == top) { // rounded up to the next power of ten
            n /= 10;
            ++exponent;
        }
        return DecimalSignificand{n, significant, exponent};
    }
    return std::nullopt;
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
    if (!holdsADouble(value))
        return extendedDigits(value, significant);
    const double magnitude = std::fabs(static_cast<double>(value));
    if (significant <= 18) {
        if (const auto exact = exactSignificand(magnitude, significant)) {
            DecimalDigits result;
            result.count = significant;
            result.exponent = exact->exponent;
            std::to_chars(result.digits.data(), result.digits.data() + significant, exact->digits);
            return result;
        }
    }
    return scientific(magnitude, significant);
}

std::optional<DecimalSignificand> tableSignificand(long double value)
{
    if (!holdsADouble(value))
        return std::nullopt;
    auto exact = exactSignificand(std::fabs(static_cast<double>(value)), 15);
    if (exact)
        exact->count -= dropTrailingZeros(exact->digits);
    return exact;
}

DecimalDigits tableDigits(long double value)
{
    DecimalDigits digits = roundedDigits(value, 15);
    digits.trimTrailingZeros();
    return digits;
}

} // namespace calc::detail
