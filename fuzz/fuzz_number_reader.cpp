// The real and integer readers: any bytes, under both separators.
#include "FuzzCheck.h"
#include "calc/NumberFormat.h"
#include "calc/NumberReader.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

const calc::FormatSettings dot{".", ",", "/"};
const calc::FormatSettings comma{",", ".", "."};

void checkReal(std::string_view text, const calc::FormatSettings& settings)
{
    long double value = 0;
    if (!calc::tryStrToFloat(text, settings, value))
        return;
    FUZZ_CHECK(std::isfinite(value));
    // The table's text form of an accepted value reads back to within its
    // 15 significant digits.
    const std::string written = calc::floatToText(value, settings);
    long double again = 0;
    if (std::fabs(value) < 1e4900L && std::fabs(value) > 1e-4900L) {
        FUZZ_CHECK(calc::tryStrToFloat(written, settings, again));
        FUZZ_CHECK(std::fabs(again - value) <= std::fabs(value) * 1e-14L);
    }
}

void checkInteger(std::string_view text)
{
    std::int32_t value = 0;
    if (!calc::tryStrToInt(text, value))
        return;
    FUZZ_CHECK(text.empty() || text.back() != ' ');
    // Decimal integers agree with the real reader.
    if (text.find_first_of("$xX") == std::string_view::npos) {
        long double real = 0;
        FUZZ_CHECK(calc::tryStrToFloat(text, dot, real));
        FUZZ_CHECK(real == value);
    }
    std::int32_t again = 0;
    FUZZ_CHECK(calc::tryStrToInt(std::to_string(value), again) && again == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkReal(text, dot);
    checkReal(text, comma);
    checkInteger(text);
    return 0;
}
