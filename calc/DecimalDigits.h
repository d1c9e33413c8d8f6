#pragma once

#include <array>
#include <string_view>

namespace calc::detail {

// The significant decimal digits of a magnitude: d0.d1d2... x 10^exponent.
struct DecimalDigits {
    std::array<char, 24> digits{};
    int count = 0;
    int exponent = 0;

    std::string_view view() const { return {digits.data(), static_cast<std::size_t>(count)}; }
    void trimTrailingZeros();
};

// |value| (finite, not zero) correctly rounded to a number of significant
// digits (1 to 24), halves to even. A long double that holds a double
// exactly, as every stored field does, goes through the double conversion,
// which gives the same digits at a tenth of the cost.
DecimalDigits roundedDigits(long double value, int significant);

// The same through the long double conversion of the C library, always.
DecimalDigits extendedDigits(long double value, int significant);

// |value| rounded to 15 significant digits, trailing zeros dropped, as the
// table's text form shows it. When the shortest text that reads back as the
// same normal double has at most 15 digits, those are the digits: such a
// double lies within 2^-53 of its own size from that text, less than half
// a unit of the fifteenth digit (at least 5 * 10^-16 of it).
DecimalDigits tableDigits(long double value);

} // namespace calc::detail
