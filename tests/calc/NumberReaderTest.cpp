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
    testing::Values(FloatCase{"10000", &dot, 10000.0L}, FloatCase{"  -2.5  ", &dot, -2.5L},
                    FloatCase{"+.5", &dot, 0.5L}, FloatCase{"6.125", &dot, 6.125L},
                    FloatCase{"0.1", &dot, 0.1L}, FloatCase{".", &dot, 0.0L},
                    FloatCase{"-.", &dot, -0.0L}, FloatCase{"1e3", &dot, 1000.0L},
                    FloatCase{"1E-2", &dot, 0.01L}, FloatCase{"1e", &dot, 1.0L},
                    FloatCase{"1e+", &dot, 1.0L}, FloatCase{"2.5e0000000000001", &dot, 25.0L},
                    FloatCase{"045", &dot, 45.0L}, FloatCase{"1,000", &dot, std::nullopt},
                    FloatCase{"1.2.3", &dot, std::nullopt}, FloatCase{"", &dot, std::nullopt},
                    FloatCase{"   ", &dot, std::nullopt}, FloatCase{"-", &dot, std::nullopt},
                    FloatCase{"e5", &dot, std::nullopt}, FloatCase{"1 e5", &dot, std::nullopt},
                    FloatCase{"1\t", &dot, std::nullopt}, FloatCase{"\t1", &dot, std::nullopt},
                    FloatCase{"0x10", &dot, std::nullopt}, FloatCase{"$10", &dot, std::nullopt},
                    FloatCase{"inf", &dot, std::nullopt}, FloatCase{"nan", &dot, std::nullopt},
                    FloatCase{std::string("1\0", 2), &dot, std::nullopt}));

INSTANTIATE_TEST_SUITE_P(
    Range, TryStrToFloat,
    testing::Values(FloatCase{"1e4932", &dot, 1e4932L}, FloatCase{"-1e4932", &dot, -1e4932L},
                    FloatCase{"1.2e4932", &dot, std::nullopt},
                    FloatCase{"-1e4933", &dot, std::nullopt},
                    // Beyond the range at the small end the value is denormal, not refused.
                    FloatCase{"1e-4950", &dot, 1e-4950L}, FloatCase{"1e499", &dot, 1e499L},
                    // The exponent is read while it stays below 500: "5000" leaves a digit over.
                    FloatCase{"1e5000", &dot, std::nullopt},
                    FloatCase{"1e-5000", &dot, std::nullopt},
                    FloatCase{"0.0001e4935", &dot, 1e4931L},
                    FloatCase{std::string(10000, '9'), &dot, std::nullopt},
                    FloatCase{"0." + std::string(9999, '0') + "1", &dot, 0.0L},
                    FloatCase{std::string(9999, '0') + "7", &dot, 7.0L}));

INSTANTIATE_TEST_SUITE_P(CommaLocale, TryStrToFloat,
                         testing::Values(FloatCase{"1,5", &comma, 1.5L},
                                         FloatCase{",", &comma, 0.0L},
                                         FloatCase{"1.5", &comma, std::nullopt},
                                         FloatCase{"1.000", &comma, std::nullopt}));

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

INSTANTIATE_TEST_SUITE_P(Syntax, TryStrToInt,
                         testing::Values(IntCase{"45", 45}, IntCase{"045", 45},
                                         IntCase{"  +45", 45}, IntCase{"-45", -45},
                                         IntCase{"$2D", 45}, IntCase{"x2d", 45}, IntCase{"X2D", 45},
                                         IntCase{"0x2D", 45}, IntCase{"0X2d", 45},
                                         IntCase{"-$1", -1}, IntCase{"$000000001", 1},
                                         IntCase{"0", 0}, IntCase{"45 ", std::nullopt},
                                         IntCase{"12.5", std::nullopt},
                                         IntCase{"1e3", std::nullopt}, IntCase{"", std::nullopt},
                                         IntCase{" ", std::nullopt}, IntCase{"-", std::nullopt},
                                         IntCase{"$", std::nullopt}, IntCase{"0x", std::nullopt},
                                         IntCase{"$G", std::nullopt}, IntCase{"\t45", std::nullopt},
                                         IntCase{std::string("4\0"
                                                             "5",
                                                             3),
                                                 std::nullopt}));

INSTANTIATE_TEST_SUITE_P(
    Range, TryStrToInt,
    testing::Values(IntCase{"2147483647", INT_MAX}, IntCase{"-2147483648", INT_MIN},
                    IntCase{"2147483648", std::nullopt}, IntCase{"-2147483649", std::nullopt},
                    IntCase{"$FFFFFFFF", -1}, IntCase{"$80000000", INT_MIN},
                    IntCase{"$7FFFFFFF", INT_MAX}, IntCase{"$100000000", std::nullopt},
                    IntCase{std::string(10000, '0') + "45", 45},
                    IntCase{std::string(10000, '9'), std::nullopt}));

} // namespace
