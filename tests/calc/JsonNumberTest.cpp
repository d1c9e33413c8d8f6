/*
 * Tests jsonNumber on random bit patterns, checking that the text reads back to the identical
 * double and starts as a JSON number does, and on fixed values, checking shortest forms and null
 * for non-finite values. roundToCents is tested against a table of amounts, comparing the exact
 * double it returns.
 */
#include "calc/JsonNumber.h"

#include "CaseName.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

TEST(JsonNumber, ReadsBackAsTheSameDouble)
{
    // A fixed seed keeps the 200,000 bit patterns the same on every run; they include negatives
    // and subnormals.
    std::mt19937_64 random(3);
    for (int i = 0; i < 200'000; ++i) {
        double value = 0;
        const std::uint64_t bits = random();
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value))
            continue;
        const std::string text = calc::jsonNumber(value);
        double again = 0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), again);
        ASSERT_EQ(read.ptr, text.data() + text.size()) << text;
        // The bits are compared rather than the values, so a -0 read back as 0 would fail.
        ASSERT_EQ(std::memcmp(&again, &value, sizeof value), 0) << text;
        // JSON numbers: no "+" in front, no "inf", no leading point.
        ASSERT_TRUE(text[0] == '-' || (text[0] >= '0' && text[0] <= '9')) << text;
    }
}

TEST(JsonNumber, ShortestForms)
{
    EXPECT_EQ(calc::jsonNumber(248.712), "248.712");
    EXPECT_EQ(calc::jsonNumber(0.1 + 0.2), "0.30000000000000004");
    // From 1e16 on, the exponent form is expected rather than the digits written out.
    EXPECT_EQ(calc::jsonNumber(1e16), "1e+16");
    EXPECT_EQ(calc::jsonNumber(-0.0), "-0");
    // JSON has no infinity or NaN, so both are expected as null.
    EXPECT_EQ(calc::jsonNumber(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(calc::jsonNumber(std::nan("")), "null");
}

struct CentsCase {
    std::string name;
    long double amount;
    double cents;
};

void PrintTo(const CentsCase& c, std::ostream* out)
{
    *out << c.name;
}

class RoundToCents : public testing::TestWithParam<CentsCase> {};

TEST_P(RoundToCents, AsTheMoneyPictureRounds)
{
    EXPECT_EQ(calc::roundToCents(GetParam().amount), GetParam().cents);
}

// 0.125 is exact in binary, so the first two cases are true ties, and they round away from zero.
// 999.995 carries into a new digit, and 1e19 comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundToCents,
    testing::Values(CentsCase{"rounds down", 1192.024L, 1192.02},
                    CentsCase{"half rounds up", 0.125L, 0.13},
                    CentsCase{"negative half", -0.125L, -0.13},
                    // The double nearest 2.675 lies below it.
                    CentsCase{"double below the half", static_cast<double>(2.675), 2.67},
                    CentsCase{"whole cents", 31896.48L, 31896.48}, CentsCase{"zero", 0, 0},
                    CentsCase{"carries into the units", 999.995L, 1000},
                    CentsCase{"beyond the cents", 1e19L, 1e19},
                    CentsCase{"twelve digits", 123456789012.345L, 123456789012.35}),
    testsupport::caseName);

} // namespace
