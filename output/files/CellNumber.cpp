#include "CellNumber.h"

#include "calc/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace output {

namespace {

// As many as the table text keeps.
constexpr int textDigits = 15;

// A number in C notation; empty unless it is all number and finite.
std::optional<double> parsedNumber(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> numberOfText(std::string text, const calc::FormatSettings& settings)
{
    const std::string& separator = settings.decimalSeparator;
    if (const auto at = text.find(separator); !separator.empty() && at != std::string::npos)
        text.replace(at, separator.size(), 1, '.');
    return parsedNumber(text);
}

std::optional<double> cellNumber(double stored, const calc::FormatSettings& settings)
{
    // Most amounts are thousandths: when the double nearest some k / 1000,
    // itself at most 15 digits, is the stored one, the text reads back as it.
    if (std::fabs(stored) < 1e12 && stored != 0) {
        const double thousandths = std::nearbyint(stored * 1000);
        if (thousandths / 1000 == stored)
            return stored;
    }
    // The table text rounds the binary value correctly to 15 digits, in
    // 80 bits; the double conversion rounds the same value just as correctly
    // and far faster. The separator makes no difference to the value, so
    // long as there is one.
    if (!std::isfinite(stored) || settings.decimalSeparator.empty())
        return numberOfText(calc::floatToText(stored, settings), settings);
    if (stored == 0)
        return 0.0; // "0", whatever the sign
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, stored, std::chars_format::scientific,
                                   textDigits - 1)
                         .ptr;
    return parsedNumber(std::string_view(text, static_cast<std::size_t>(end - text)));
}

double centsCellNumber(long double amount)
{
    // formatFloat rounds an 18-digit decimal of the amount, half away from
    // zero. Below 10^10 that decimal lies within 10^-5 cent of the amount,
    // and the product below within far less: unless the cents are that close
    // to a half, rounding the product rounds the same way.
    const long double cents = std::fabs(amount) * 100;
    if (cents < 1e12L) {
        const long double whole = std::floor(cents);
        const long double fraction = cents - whole;
        if (std::fabs(fraction - 0.5L) > 1e-4L) {
            const double value = static_cast<double>(fraction > 0.5L ? whole + 1 : whole) / 100;
            return value == 0 ? 0.0 : std::copysign(value, static_cast<double>(amount));
        }
    }
    const std::string text = calc::formatFloat("0.00", amount, {});
    return parsedNumber(text).value_or(static_cast<double>(amount));
}

std::optional<double> centsCellNumber(const calc::Money& amount)
{
    if (!amount)
        return std::nullopt;
    // Cents below the limit are exact in a double: the quotient rounds once.
    return static_cast<double>(amount->count) / 100;
}

int moneyTextWidth(double amount)
{
    char text[400];
    char* end =
        std::to_chars(text, text + sizeof text, std::fabs(amount), std::chars_format::fixed, 2).ptr;
    const auto whole = static_cast<int>(std::find(text, end, '.') - text);
    return (std::signbit(amount) ? 1 : 0) + whole + (whole - 1) / 3 + 3;
}

} // namespace output
