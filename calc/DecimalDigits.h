#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace calc::detail {

// By hand beside std::to_chars, its reference: a double rounds exactly in integers, ~8x faster.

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
// exactly, as every stored field does, is rounded in exact integer
// arithmetic or through the double conversion, which give the same digits
// at a fraction of the cost.
DecimalDigits roundedDigits(long double value, int significant);

// The same through the long double conversion of the C library, always.
DecimalDigits extendedDigits(long double value, int significant);

// |value| rounded to 15 significant digits, trailing zeros dropped, as the
// table's text form shows it.
DecimalDigits tableDigits(long double value);

// The same digits as one integer of `count` digits, first digit times
// 10^exponent, for the long doubles that hold a normal double and round in
// integer arithmetic (all but the largest and the smallest); empty for the
// others.
struct DecimalSignificand {
    std::uint64_t digits = 0;
    int count = 0;
    int exponent = 0;
};
std::optional<DecimalSignificand> tableSignificand(long double value);

} // namespace calc::detail
