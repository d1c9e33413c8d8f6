#include "NumberReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace calc {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A cursor over the text being read.
struct Scanner {
    std::string_view text;
    std::size_t pos = 0;

    bool atEnd() const { return pos >= text.size(); }
    char peek() const { return atEnd() ? '\0' : text[pos]; }
    bool take(char c)
    {
        if (atEnd() || text[pos] != c)
            return false;
        ++pos;
        return true;
    }
    bool take(std::string_view s)
    {
        if (s.empty() || text.substr(pos, s.size()) != s)
            return false;
        pos += s.size();
        return true;
    }
    void skipSpaces()
    {
        while (take(' ')) {
        }
    }
    // Reads an optional sign; true when it is a minus.
    bool takeSign() { return take('-') ? true : (take('+'), false); }
};

// Converts the digits and a power of ten without a decimal point, so that the
// C library's locale plays no part.
bool digitsToLongDouble(const std::string& digits, long exponent, long double& value)
{
    std::string text = digits.empty() ? std::string("0") : digits;
    text += 'e';
    text += std::to_string(exponent);
    errno = 0;
    long double result = std::strtold(text.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(result))
        return false;
    value = result;
    return true;
}

} // namespace

bool tryStrToFloat(std::string_view text, const FormatSettings& settings, long double& value)
{
    Scanner in{text};
    in.skipSpaces();
    const bool negative = in.takeSign();

    std::string digits;
    long fractionDigits = 0;
    bool sawSeparator = false;
    for (;;) {
        if (isDigit(in.peek())) {
            digits += in.peek();
            ++in.pos;
            if (sawSeparator)
                ++fractionDigits;
        } else if (!sawSeparator && in.take(settings.decimalSeparator)) {
            sawSeparator = true;
        } else {
            break;
        }
    }
    if (digits.empty() && !sawSeparator)
        return false;

    long exponent = 0;
    if (in.take('E') || in.take('e')) {
        const bool negativeExponent = in.takeSign();
        // The platform reads exponent digits only while the exponent stays
        // below 500; a digit left over then makes the text invalid below.
        while (isDigit(in.peek()) && exponent < 500) {
            exponent = exponent * 10 + (in.peek() - '0');
            ++in.pos;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    in.skipSpaces();
    if (!in.atEnd())
        return false;

    // Leading zeros carry no value; dropping them keeps the text short.
    const auto firstSignificant = digits.find_first_not_of('0');
    digits.erase(0, firstSignificant == std::string::npos ? digits.size() : firstSignificant);

    long double magnitude = 0;
    if (!digitsToLongDouble(digits, exponent - fractionDigits, magnitude))
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

bool tryStrToInt(std::string_view text, std::int32_t& value)
{
    Scanner in{text};
    in.skipSpaces();
    const bool negative = in.takeSign();

    const bool hex = in.take('$') || in.take('x') || in.take('X') || in.take("0x") || in.take("0X");
    const std::uint64_t base = hex ? 16 : 10;
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);

    std::uint64_t magnitude = 0;
    std::size_t digitCount = 0;
    for (; !in.atEnd(); ++in.pos, ++digitCount) {
        const int digit =
            hex ? hexDigitValue(in.peek()) : (isDigit(in.peek()) ? in.peek() - '0' : -1);
        if (digit < 0)
            return false;
        magnitude = magnitude * base + static_cast<std::uint64_t>(digit);
        if (magnitude > limit)
            return false;
    }
    if (digitCount == 0)
        return false;

    // Two's complement: a hexadecimal pattern is taken as it is, then negated
    // when a minus precedes it.
    const std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
    value = static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    return true;
}

} // namespace calc
