#pragma once

#include "FormatSettings.h"

#include <cstdint>
#include <string_view>

namespace calc {

// Reads a real: optional spaces, an optional sign, digits with at most one
// decimal separator (a lone separator reads as zero), an optional exponent
// ("E" or "e", optional sign, digits; read while it stays below 500),
// optional spaces. Thousands separators and values beyond the range of
// long double are refused. Only the space character counts as a blank.
bool tryStrToFloat(std::string_view text, const FormatSettings& settings, long double& value);

// Reads a 32-bit integer: optional leading spaces, an optional sign, then
// decimal digits, or "$", "x", "X", "0x", "0X" and hexadecimal digits. A
// hexadecimal value may use all 32 bits and is a two's-complement pattern.
// Nothing may follow the digits, not even a space. No octal.
bool tryStrToInt(std::string_view text, std::int32_t& value);

} // namespace calc
