#include "calc/NumberReader.h"

#include "CaseName.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using calc::FormatSettings;

const FormatSettings dot{".", ",", "/"};
const FormatSettings comma{",", ".", "."};

struct FloatCase {
    std::string name;
    std::string text;
    const FormatSettings* settings;
    std::optional<long double> expected; // empty: refused
};

void PrintTo(const FloatCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.text, out);
    if (c.settings == &comma)
        *out << " (comma)";
}

class TryStrToFloat : public testing::TestWithParam<FloatCase> {};

TEST_P(TryStrToFloat, ReadsOrRefuses)
{
    const FloatCase& c = GetParam();
    long double value = -42;
    const bool ok = calc::tryStrToFloat(c.text, *c.settings, value);
    ASSERT_EQ(ok, c.expected.has_value()) << '"' << c.text << '"';
    if (ok)
        EXPECT_EQ(value, *c.expected) << '"' << c.text << '"';
    else
        EXPECT_EQ(value, -42) << "a refusal leaves the value untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, TryStrToFloat,
    testing::Values(FloatCase{"plain", "10000", &dot, 10000.0L},
                    FloatCase{"blanks around", "  -2.5  ", &dot, -2.5L},
                    FloatCase{"plus and no leading digit", "+.5", &dot, 0.5L},
                    FloatCase{"decimals", "6.125", &dot, 6.125L},
                    FloatCase{"tenth", "0.1", &dot, 0.1L},
                    FloatCase{"point alone", ".", &dot, 0.0L},
                    FloatCase{"minus and point", "-.", &dot, -0.0L},
                    FloatCase{"exponent", "1e3", &dot, 1000.0L},
                    FloatCase{"capital negative exponent", "1E-2", &dot, 0.01L},
                    FloatCase{"exponent without digits", "1e", &dot, 1.0L},
                    FloatCase{"exponent sign without digits", "1e+", &dot, 1.0L},
                    FloatCase{"exponent with leading zeros", "2.5e0000000000001", &dot, 25.0L},
                    FloatCase{"leading zero", "045", &dot, 45.0L},
                    FloatCase{"grouping", "1,000", &dot, std::nullopt},
                    FloatCase{"two points", "1.2.3", &dot, std::nullopt},
                    FloatCase{"empty", "", &dot, std::nullopt},
                    FloatCase{"blanks only", "   ", &dot, std::nullopt},
                    FloatCase{"minus alone", "-", &dot, std::nullopt},
                    FloatCase{"exponent alone", "e5", &dot, std::nullopt},
                    FloatCase{"blank before the exponent", "1 e5", &dot, std::nullopt},
                    FloatCase{"trailing tab", "1\t", &dot, std::nullopt},
                    FloatCase{"leading tab", "\t1", &dot, std::nullopt},
                    FloatCase{"hexadecimal", "0x10", &dot, std::nullopt},
                    FloatCase{"dollar hexadecimal", "$10", &dot, std::nullopt},
                    FloatCase{"infinity", "inf", &dot, std::nullopt},
                    FloatCase{"not a number", "nan", &dot, std::nullopt},
                    FloatCase{"NUL byte", std::string("1\0", 2), &dot, std::nullopt}),
    testsupport::caseName);

INSTANTIATE_TEST_SUITE_P(
    Range, TryStrToFloat,
    testing::Values(
        FloatCase{"largest", "1e4932", &dot, 1e4932L},
        FloatCase{"most negative", "-1e4932", &dot, -1e4932L},
        FloatCase{"beyond the largest", "1.2e4932", &dot, std::nullopt},
        FloatCase{"beyond the most negative", "-1e4933", &dot, std::nullopt},
        // Beyond the range at the small end the value is denormal, not refused.
        FloatCase{"denormal", "1e-4950", &dot, 1e-4950L},
        FloatCase{"exponent 499", "1e499", &dot, 1e499L},
        // The exponent is read while it stays below 500: "5000" leaves a digit over.
        FloatCase{"exponent 5000", "1e5000", &dot, std::nullopt},
        FloatCase{"exponent minus 5000", "1e-5000", &dot, std::nullopt},
        FloatCase{"exponent brought back in range", "0.0001e4935", &dot, 1e4931L},
        FloatCase{"ten thousand nines", std::string(10000, '9'), &dot, std::nullopt},
        FloatCase{"ten thousand decimals", "0." + std::string(9999, '0') + "1", &dot, 0.0L},
        FloatCase{"ten thousand leading zeros", std::string(9999, '0') + "7", &dot, 7.0L}),
    testsupport::caseName);

INSTANTIATE_TEST_SUITE_P(CommaLocale, TryStrToFloat,
                         testing::Values(FloatCase{"decimals", "1,5", &comma, 1.5L},
                                         FloatCase{"comma alone", ",", &comma, 0.0L},
                                         FloatCase{"point refused", "1.5", &comma, std::nullopt},
                                         FloatCase{"point grouping refused", "1.000", &comma,
                                                   std::nullopt}),
                         testsupport::caseName);

TEST(TryStrToFloatLocale, MultiByteSeparator)
{
    const FormatSettings arabic{"\xD9\xAB", "\xD9\xAC", "/"}; // U+066B, U+066C
    long double value = 0;
    ASSERT_TRUE(calc::tryStrToFloat("12\xD9\xAB"
                                    "5",
                                    arabic, value));
    EXPECT_EQ(value, 12.5L);
}

struct IntCase {
    std::string name;
    std::string text;
    std::optional<std::int32_t> expected;
};

void PrintTo(const IntCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.text, out);
}

class TryStrToInt : public testing::TestWithParam<IntCase> {};

TEST_P(TryStrToInt, ReadsOrRefuses)
{
    const IntCase& c = GetParam();
    std::int32_t value = -42;
    const bool ok = calc::tryStrToInt(c.text, value);
    ASSERT_EQ(ok, c.expected.has_value()) << '"' << c.text << '"';
    EXPECT_EQ(value, ok ? *c.expected : -42) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, TryStrToInt,
    testing::Values(
        IntCase{"plain", "45", 45}, IntCase{"leading zero", "045", 45},
        IntCase{"blanks and plus", "  +45", 45}, IntCase{"negative", "-45", -45},
        IntCase{"dollar hexadecimal", "$2D", 45}, IntCase{"x hexadecimal", "x2d", 45},
        IntCase{"capital X hexadecimal", "X2D", 45}, IntCase{"0x hexadecimal", "0x2D", 45},
        IntCase{"capital 0X hexadecimal", "0X2d", 45}, IntCase{"negative hexadecimal", "-$1", -1},
        IntCase{"hexadecimal leading zeros", "$000000001", 1}, IntCase{"zero", "0", 0},
        IntCase{"trailing blank", "45 ", std::nullopt}, IntCase{"decimal", "12.5", std::nullopt},
        IntCase{"exponent", "1e3", std::nullopt}, IntCase{"empty", "", std::nullopt},
        IntCase{"blank", " ", std::nullopt}, IntCase{"minus alone", "-", std::nullopt},
        IntCase{"dollar alone", "$", std::nullopt}, IntCase{"0x alone", "0x", std::nullopt},
        IntCase{"not a hexadecimal digit", "$G", std::nullopt},
        IntCase{"leading tab", "\t45", std::nullopt},
        IntCase{"NUL byte",
                std::string("4\0"
                            "5",
                            3),
                std::nullopt}),
    testsupport::caseName);

INSTANTIATE_TEST_SUITE_P(
    Range, TryStrToInt,
    testing::Values(IntCase{"largest", "2147483647", INT_MAX},
                    IntCase{"smallest", "-2147483648", INT_MIN},
                    IntCase{"beyond the largest", "2147483648", std::nullopt},
                    IntCase{"beyond the smallest", "-2147483649", std::nullopt},
                    IntCase{"hexadecimal all ones", "$FFFFFFFF", -1},
                    IntCase{"hexadecimal smallest", "$80000000", INT_MIN},
                    IntCase{"hexadecimal largest", "$7FFFFFFF", INT_MAX},
                    IntCase{"hexadecimal beyond 32 bits", "$100000000", std::nullopt},
                    IntCase{"ten thousand leading zeros", std::string(10000, '0') + "45", 45},
                    IntCase{"ten thousand nines", std::string(10000, '9'), std::nullopt}),
    testsupport::caseName);

} // namespace
