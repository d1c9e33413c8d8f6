#include "NumberFormat.h"

#include "DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace calc {

namespace {

// A decimal magnitude: digits d0 d1 ... with the decimal point after
// pointPos of them (pointPos may lie outside the digits).
struct Decimal {
    std::string digits;
    int pointPos = 0;

    bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// The magnitude of value with the given number of significant digits,
// correctly rounded from its binary value.
Decimal toDecimal(long double value, int significantDigits)
{
    const detail::DecimalDigits rounded = detail::roundedDigits(value, significantDigits);
    return {std::string(rounded.view()), rounded.exponent + 1};
}

// Rounds half away from zero, keeping `keep` leading digits.
void roundKeeping(Decimal& decimal, int keep)
{
    if (keep >= static_cast<int>(decimal.digits.size()))
        return;
    if (keep < 0) {
        decimal.digits.clear();
        return;
    }
    const bool up = decimal.digits[static_cast<std::size_t>(keep)] >= '5';
    decimal.digits.resize(static_cast<std::size_t>(keep));
    if (!up)
        return;
    for (auto i = decimal.digits.size(); i-- > 0;) {
        if (decimal.digits[i] != '9') {
            ++decimal.digits[i];
            return;
        }
        decimal.digits[i] = '0';
    }
    decimal.digits.insert(decimal.digits.begin(), '1');
    ++decimal.pointPos;
}

// What one section of a picture asks for.
struct SectionLayout {
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;
    int decimalPlaceholders = 0;
    int requiredDecimals = 0;
    bool thousands = false;
    bool scientific = false;
    bool hasPlaceholder = false;
};

bool isExponentMark(std::string_view section, std::size_t i)
{
    return (section[i] == 'E' || section[i] == 'e') && i + 1 < section.size() &&
           (section[i + 1] == '+' || section[i + 1] == '-');
}

// Skips a quoted literal starting at i; returns the index of its closing quote.
std::size_t skipQuoted(std::string_view section, std::size_t i)
{
    const auto close = section.find(section[i], i + 1);
    return close == std::string_view::npos ? section.size() - 1 : close;
}

SectionLayout analyse(std::string_view section)
{
    SectionLayout layout;
    bool afterPoint = false;
    int zeroRun = 0; // integer placeholders from the first "0" on
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '"' || c == '\'') {
            i = skipQuoted(section, i);
        } else if (c == '0' || c == '#') {
            layout.hasPlaceholder = true;
            if (afterPoint) {
                ++layout.decimalPlaceholders;
                if (c == '0')
                    layout.requiredDecimals = layout.decimalPlaceholders;
            } else {
                ++layout.integerPlaceholders;
                if (c == '0' || zeroRun > 0)
                    ++zeroRun;
            }
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c == ',') {
            layout.thousands = true;
        } else if (isExponentMark(section, i)) {
            layout.scientific = true;
            ++i;
            while (i + 1 < section.size() && section[i + 1] == '0')
                ++i;
        }
    }
    layout.minIntegerDigits = zeroRun;
    return layout;
}

// The digits a section shows and writes them out along its picture.
class SectionWriter {
public:
    SectionWriter(std::string_view section, const SectionLayout& layout,
                  const FormatSettings& settings)
        : section_(section), layout_(layout), settings_(settings)
    {}

    void setDigits(std::string integerDigits, std::string fractionDigits, int exponent)
    {
        while (static_cast<int>(integerDigits.size()) < layout_.minIntegerDigits)
            integerDigits.insert(integerDigits.begin(), '0');
        while (static_cast<int>(fractionDigits.size()) > layout_.requiredDecimals &&
               fractionDigits.back() == '0')
            fractionDigits.pop_back();
        integer_ = std::move(integerDigits);
        fraction_ = std::move(fractionDigits);
        exponent_ = exponent;
    }

    std::string write()
    {
        int integerSeen = 0;
        int fractionSeen = 0;
        bool afterPoint = false;
        for (std::size_t i = 0; i < section_.size(); ++i) {
            const char c = section_[i];
            if (c == '"' || c == '\'') {
                const auto close = skipQuoted(section_, i);
                out_ += section_.substr(i + 1, close - i - 1);
                i = close;
            } else if ((c == '0' || c == '#') && !afterPoint) {
                writeIntegerPlaceholder(integerSeen++);
            } else if (c == '0' || c == '#') {
                writeLeadingDigits();
                if (fractionSeen < static_cast<int>(fraction_.size()))
                    out_ += fraction_[static_cast<std::size_t>(fractionSeen)];
                ++fractionSeen;
            } else if (c == '.' && !afterPoint) {
                afterPoint = true;
                writeLeadingDigits();
                if (!fraction_.empty())
                    out_ += settings_.decimalSeparator;
            } else if (c == ',') {
                // Grouping is applied to the integer digits as a whole.
            } else if (isExponentMark(section_, i)) {
                i = writeExponent(i);
            } else {
                out_ += c;
            }
        }
        writeLeadingDigits();
        return std::move(out_);
    }

private:
    // The integer digits beyond the picture's placeholders come first.
    void writeLeadingDigits()
    {
        if (leadingWritten_)
            return;
        leadingWritten_ = true;
        const int surplus = static_cast<int>(integer_.size()) - layout_.integerPlaceholders;
        for (int i = 0; i < surplus; ++i)
            writeIntegerDigit(static_cast<std::size_t>(i));
    }

    void writeIntegerPlaceholder(int seen)
    {
        writeLeadingDigits();
        const int fromRight = layout_.integerPlaceholders - 1 - seen;
        const int index = static_cast<int>(integer_.size()) - 1 - fromRight;
        if (index >= 0)
            writeIntegerDigit(static_cast<std::size_t>(index));
    }

    void writeIntegerDigit(std::size_t index)
    {
        out_ += integer_[index];
        const auto remaining = integer_.size() - 1 - index;
        if (layout_.thousands && remaining > 0 && remaining % 3 == 0)
            out_ += settings_.thousandSeparator;
    }

    std::size_t writeExponent(std::size_t i)
    {
        const bool alwaysSign = section_[i + 1] == '+';
        out_ += section_[i];
        ++i;
        std::size_t zeros = 0;
        while (i + 1 < section_.size() && section_[i + 1] == '0') {
            ++zeros;
            ++i;
        }
        if (exponent_ < 0)
            out_ += '-';
        else if (alwaysSign)
            out_ += '+';
        std::string digits = std::to_string(exponent_ < 0 ? -exponent_ : exponent_);
        if (digits.size() < zeros)
            digits.insert(0, zeros - digits.size(), '0');
        out_ += digits;
        return i;
    }

    std::string_view section_;
    const SectionLayout& layout_;
    const FormatSettings& settings_;
    std::string integer_;
    std::string fraction_;
    int exponent_ = 0;
    std::string out_;
    bool leadingWritten_ = false;
};

std::vector<std::string_view> splitSections(std::string_view picture)
{
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        if (picture[i] == '"' || picture[i] == '\'')
            i = skipQuoted(picture, i);
        else if (picture[i] == ';' && sections.size() < 2) {
            sections.push_back(picture.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(picture.substr(start));
    return sections;
}

// The magnitude of value as a section shows it; isZero tells whether it
// rounded to zero.
std::string formatMagnitude(std::string_view section, Decimal decimal,
                            const FormatSettings& settings, bool& isZero)
{
    const SectionLayout layout = analyse(section);
    SectionWriter writer(section, layout, settings);
    if (layout.scientific) {
        const int significant =
            std::max(1, layout.integerPlaceholders + layout.decimalPlaceholders);
        roundKeeping(decimal, significant);
        isZero = decimal.isZero();
        const int exponent = isZero ? 0 : decimal.pointPos - layout.integerPlaceholders;
        std::string digits = decimal.digits;
        digits.resize(static_cast<std::size_t>(significant), '0');
        const auto split = static_cast<std::size_t>(layout.integerPlaceholders);
        std::string integer = digits.substr(0, split);
        integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
        writer.setDigits(integer, digits.substr(split), exponent);
        return writer.write();
    }
    roundKeeping(decimal, decimal.pointPos + layout.decimalPlaceholders);
    isZero = decimal.isZero();
    std::string integer;
    std::string fraction;
    if (!isZero) {
        const int point = decimal.pointPos;
        const std::string& d = decimal.digits;
        for (int i = 0; i < point; ++i)
            integer += i < static_cast<int>(d.size()) ? d[static_cast<std::size_t>(i)] : '0';
        for (int i = point; i < point + layout.decimalPlaceholders; ++i)
            fraction +=
                (i >= 0 && i < static_cast<int>(d.size())) ? d[static_cast<std::size_t>(i)] : '0';
    }
    fraction.resize(static_cast<std::size_t>(layout.decimalPlaceholders), '0');
    writer.setDigits(integer, fraction, 0);
    return writer.write();
}

} // namespace

std::string formatFloat(std::string_view picture, long double value, const FormatSettings& settings)
{
    if (!std::isfinite(value) || picture.empty())
        return floatToText(value, settings);
    // Beyond 18 integer digits the picture cannot hold the value exactly.
    const Decimal decimal = toDecimal(value, 18);
    if (value != 0 && decimal.pointPos > 18)
        return floatToText(value, settings);

    const auto sections = splitSections(picture);
    const bool negative = std::signbit(value) && value != 0;
    const bool ownNegativeSection = negative && sections.size() > 1 && !sections[1].empty();
    bool isZero = false;
    std::string text =
        formatMagnitude(sections[ownNegativeSection ? 1 : 0], decimal, settings, isZero);
    if (isZero && sections.size() > 2 && !sections[2].empty())
        return formatMagnitude(sections[2], toDecimal(0, 18), settings, isZero);
    if (negative && !ownNegativeSection && !isZero)
        text.insert(text.begin(), '-');
    return text;
}

namespace {

char* putText(char* out, std::string_view text)
{
    if (text.size() == 1) {
        *out = text[0];
        return out + 1;
    }
    return std::copy(text.begin(), text.end(), out);
}

// The last `width` digits of value, zeros in front, written two at a time
// so that they end at `end`; returns where they start and leaves the digits
// before them in value.
char* putDigitsBefore(char* end, std::uint64_t& value, int width)
{
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324252627282930"
                                    "31323334353637383940414243444546474849505152535455565758596061"
                                    "62636465666768697071727374757677787980818283848586878889909192"
                                    "93949596979899";
    char* p = end;
    for (; width >= 2; width -= 2) {
        const auto pair = static_cast<std::size_t>(value % 100) * 2;
        value /= 100;
        *--p = pairs[pair + 1];
        *--p = pairs[pair];
    }
    if (width == 1) {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return p;
}

char* putDigits(char* out, std::uint64_t value, int width)
{
    putDigitsBefore(out + width, value, width);
    return out + width;
}

bool fixedNotation(int exponent)
{
    return exponent >= -5 && exponent < 15;
}

// The fixed notation of a significand, straight from its integer.
char* putFixed(char* out, const detail::DecimalSignificand& s, std::string_view separator)
{
    if (s.exponent < 0) {
        *out++ = '0';
        out = putText(out, separator);
        out = putDigits(out, 0, -s.exponent - 1);
        return putDigits(out, s.digits, s.count);
    }
    const int point = s.exponent + 1;
    if (s.count <= point) {
        out = putDigits(out, s.digits, s.count);
        return putDigits(out, 0, point - s.count);
    }
    char* const end = out + s.count + separator.size();
    std::uint64_t digits = s.digits;
    char* p = putDigitsBefore(end, digits, s.count - point);
    p -= separator.size();
    putText(p, separator);
    putDigitsBefore(p, digits, point);
    return end;
}

} // namespace

namespace detail {

char* putTableText(char* out, bool negative, const DecimalDigits& decimal,
                   std::string_view separator)
{
    const std::string_view d = decimal.view();
    const int exponent = decimal.exponent;
    if (negative)
        *out++ = '-';
    if (!fixedNotation(exponent)) {
        *out++ = d[0];
        if (d.size() > 1)
            out = putText(putText(out, separator), d.substr(1));
        *out++ = 'E';
        if (exponent < 0)
            *out++ = '-';
        return std::to_chars(out, out + 8, std::abs(exponent)).ptr;
    }
    if (exponent < 0) {
        out = putText(putText(out, "0"), separator);
        out = putText(out,
                      std::string_view("0000").substr(0, static_cast<std::size_t>(-exponent - 1)));
        return putText(out, d);
    }
    const auto point = static_cast<std::size_t>(exponent + 1);
    out = putText(out, d.substr(0, point));
    for (std::size_t i = d.size(); i < point; ++i)
        *out++ = '0';
    if (d.size() > point)
        out = putText(putText(out, separator), d.substr(point));
    return out;
}

} // namespace detail

char* writeTableText(char* out, long double value, std::string_view decimalSeparator)
{
    if (std::isnan(value))
        return putText(out, "NAN");
    if (std::isinf(value))
        return putText(out, value < 0 ? "-INF" : "INF");
    if (value == 0)
        return putText(out, "0");
    if (const auto significand = detail::tableSignificand(value);
        significand && fixedNotation(significand->exponent)) {
        if (value < 0)
            *out++ = '-';
        return putFixed(out, *significand, decimalSeparator);
    }
    return detail::putTableText(out, value < 0, detail::tableDigits(value), decimalSeparator);
}

std::string floatToText(long double value, const FormatSettings& settings)
{
    const std::string_view separator = settings.decimalSeparator;
    if (separator.size() <= 8) {
        char text[tableTextRoom + 8];
        return std::string(text, writeTableText(text, value, separator));
    }
    std::string text(tableTextRoom + separator.size(), '\0');
    text.resize(
        static_cast<std::size_t>(writeTableText(text.data(), value, separator) - text.data()));
    return text;
}

} // namespace calc
