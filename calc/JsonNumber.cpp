#include "JsonNumber.h"

#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace calc {

char* writeJsonNumber(char* out, double value)
{
    if (!std::isfinite(value)) {
        constexpr std::string_view null = "null";
        return std::copy(null.begin(), null.end(), out);
    }
    return std::to_chars(out, out + jsonNumberRoom, value).ptr;
}

std::string jsonNumber(double value)
{
    char text[jsonNumberRoom];
    return std::string(text, writeJsonNumber(text, value));
}

double roundToCents(long double amount)
{
    if (!std::isfinite(amount))
        return static_cast<double>(amount);
    const std::string text = formatFloat("0.00", amount, FormatSettings{});
    double cents = 0;
    std::from_chars(text.data(), text.data() + text.size(), cents);
    return cents;
}

} // namespace calc
