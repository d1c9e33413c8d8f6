// The number formatter: a value and a picture in, a text out that reads back
// to the rounded value.
#include "FuzzCheck.h"
#include "calc/NumberFormat.h"
#include "calc/NumberReader.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

const calc::FormatSettings dot{".", ",", "/"};

std::string withoutSeparators(std::string text)
{
    std::erase(text, ',');
    return text;
}

// Pictures with two decimals and grouping read back within half a cent.
void checkMoney(long double value)
{
    if (!(std::fabs(value) < 1e15L))
        return;
    const std::string text = calc::formatFloat(calc::picture::money, value, dot);
    long double again = 0;
    FUZZ_CHECK(calc::tryStrToFloat(withoutSeparators(text), dot, again));
    FUZZ_CHECK(std::fabs(again - value) <= 0.005L + std::fabs(value) * 1e-17L);
    const auto point = text.find('.');
    FUZZ_CHECK(point != std::string::npos && text.size() - point == 3);
}

void checkTableText(long double value)
{
    const double stored = static_cast<double>(value);
    if (!std::isfinite(stored))
        return;
    const std::string text = calc::floatToText(stored, dot);
    long double again = 0;
    FUZZ_CHECK(calc::tryStrToFloat(text, dot, again));
    FUZZ_CHECK(std::fabs(again - stored) <= std::fabs(static_cast<long double>(stored)) * 1e-14L);
    FUZZ_CHECK(text.find(',') == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(long double))
        return 0;
    long double value = 0;
    std::memcpy(&value, data, 10); // the x87 value bits; the rest is padding
    if (!std::isfinite(value))
        return 0;
    checkMoney(value);
    checkTableText(value);
    // Whatever picture follows, formatting must not fail or run away.
    const std::string picture(reinterpret_cast<const char*>(data) + sizeof(long double),
                              size - sizeof(long double));
    const std::string text = calc::formatFloat(picture, value, dot);
    FUZZ_CHECK(text.size() <= picture.size() * 8 + 128);
    return 0;
}
