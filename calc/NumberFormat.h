#pragma once

#include "FormatSettings.h"

#include <string>
#include <string_view>

namespace calc {

// The pictures the program formats with.
namespace picture {
inline constexpr std::string_view money = "#,0.00";
inline constexpr std::string_view percent = "#,0.00%";
inline constexpr std::string_view months = "#,0 months to pay";
inline constexpr std::string_view thousandths = "#,0.000";
inline constexpr std::string_view plainSixDecimals = "#0.000000";
inline constexpr std::string_view axisAmount = "#,##0.###";
} // namespace picture

// By hand: printf and std::format know none of these pictures (sections, literals, grouping).

// Formats a value by a picture: up to three sections "positive;negative;zero",
// "0" and "#" digit placeholders, "." the decimal point, "," thousands
// grouping, "E+" / "E-" scientific notation, quoted or plain literals. The
// value is written with 18 significant digits and that text is rounded half
// away from zero to the picture's decimals, so 0.125 gives "0.13" while the
// double 2.675 (2.67499999999999982...) gives "2.67".
std::string formatFloat(std::string_view picture, long double value,
                        const FormatSettings& settings);

// The table's text form of a real: at most 15 significant digits, no
// trailing zeros, no thousands separator; scientific ("1.5E17", "1E-6")
// when the integer part has more than 15 digits or the magnitude is below
// 0.00001.
std::string floatToText(long double value, const FormatSettings& settings);

// The same written at `out`, which has room for tableTextRoom bytes plus the
// separator's size; returns the end of the text.
inline constexpr std::size_t tableTextRoom = 32;
char* writeTableText(char* out, long double value, std::string_view decimalSeparator);

namespace detail {
struct DecimalDigits;
// The table text form of a number from its 15 significant digits, trailing
// zeros dropped: the general way, for the values the integer way above
// does not take and to check it.
char* putTableText(char* out, bool negative, const DecimalDigits& decimal,
                   std::string_view separator);
} // namespace detail

} // namespace calc
