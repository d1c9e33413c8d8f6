#include "calc/Rounding.h"

#include "calc/FloatError.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <utility>

namespace {

TEST(RoundToThousandths, RoundsToTheNearestThousandth)
{
    // The product of the integer and the factor need not be the double
    // nearest the thousandth, only within an ulp or two of it.
    EXPECT_DOUBLE_EQ(calc::roundToThousandths(248.71170L), 248.712);
    EXPECT_DOUBLE_EQ(calc::roundToThousandths(-1.23449L), -1.234);
    EXPECT_EQ(calc::roundToThousandths(0.0004L), 0);
    EXPECT_EQ(calc::roundToThousandths(9.2e15L), 9.2e15);
}

TEST(RoundToThousandths, ExactHalvesGoToEven)
{
    // These doubles divided by 0.001 give exact halves in long double.
    EXPECT_EQ(calc::roundToThousandths(0.0005), 0);
    EXPECT_EQ(calc::roundToThousandths(0.0015), 0.002);
    EXPECT_EQ(calc::roundToThousandths(0.0025), 0.002);
    EXPECT_EQ(calc::roundToThousandths(0.0035), 0.004);
    EXPECT_EQ(calc::roundToThousandths(8.8955), 8.896);
    EXPECT_EQ(calc::roundToThousandths(9.5365), 9.536);
}

TEST(RoundToThousandths, FailsBeyondSixtyFourBitThousandths)
{
    EXPECT_THROW(calc::roundToThousandths(9.3e15L), calc::FloatError);
    EXPECT_THROW(calc::roundToThousandths(-9.3e15L), calc::FloatError);
    try {
        calc::roundToThousandths(1e300L);
        FAIL();
    } catch (const calc::FloatError& error) {
        EXPECT_STREQ(error.what(), "Invalid floating point operation");
    }
    try {
        calc::roundToThousandths(1e309L);
        FAIL();
    } catch (const calc::FloatError& error) {
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
}

// The fast rounding must give rint's result, bit for bit, for every value:
// exact halves of both parities and signs, their neighbours, values near its
// limit of 2^62, and random bit patterns of every magnitude.
TEST(RoundHalfToEven, IsRintBitForBit)
{
    const auto same = [](long double value) {
        const long double expected = std::rint(value);
        const long double got = calc::roundHalfToEven(value);
        return got == expected && std::signbit(got) == std::signbit(expected);
    };
    std::mt19937_64 random(20240611);
    int checked = 0;
    const auto check = [&](long double value) {
        ++checked;
        for (long double v : {value, -value, std::nextafter(value, 0.0L),
                              std::nextafter(value, 0x1p70L), -std::nextafter(value, 0.0L)})
            ASSERT_TRUE(same(v)) << std::hexfloat << v;
    };
    for (long double v : {0.0L, 0.5L, 1.5L, 2.5L, 0x1p-16445L, 0x1p61L, 0x1p62L - 0.5L, 0x1p62L,
                          0x1p62L + 1, 0x1p63L, 0x1p64L, 0x1.8p63L})
        check(v);
    for (int i = 0; i < 300000; ++i) {
        const auto integer = static_cast<long double>(random() >> (random() % 64));
        check(integer + 0.5L);
        check(integer);
        // Thousandths as the walk divides them.
        check(static_cast<long double>(static_cast<double>(integer) / 997) / 0.001L);
        // Any bit pattern with an exponent from 2^-70 to 2^70.
        long double pattern = 0;
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        const std::uint16_t exponent = static_cast<std::uint16_t>(16383 - 70 + random() % 141);
        std::memcpy(&pattern, &mantissa, 8);
        std::memcpy(reinterpret_cast<char*>(&pattern) + 8, &exponent, 2);
        check(pattern);
    }
    EXPECT_GT(checked, 1'000'000);
}

TEST(IntPower, SquaresRepeatedly)
{
    EXPECT_EQ(calc::intPower(2, 10), 1024);
    EXPECT_EQ(calc::intPower(2, -2), 0.25L);
    EXPECT_EQ(calc::intPower(7, 0), 1);
    EXPECT_NEAR(static_cast<double>(calc::intPower(1.005L, 45)),
                static_cast<double>(std::pow(1.005L, 45)), 1e-15);
    EXPECT_THROW(calc::intPower(0, -1), calc::FloatError);
}

TEST(IntPower, OverflowIsAFaultEvenBeforeTheReciprocal)
{
    for (const auto& [base, exponent] : {std::pair<long double, std::int64_t>{10.0L, 5000},
                                         {10.0L, -5000},
                                         {-10.0L, 4999},
                                         {1.0000001L, std::int64_t{1} << 40}}) {
        try {
            calc::intPower(base, exponent);
            ADD_FAILURE() << static_cast<double>(base) << "^" << exponent;
        } catch (const calc::FloatError& error) {
            EXPECT_STREQ(error.what(), "Floating point overflow");
        }
    }
    // Too small to hold is no fault: it is zero.
    EXPECT_EQ(calc::intPower(0.1L, 5000), 0);
    EXPECT_THROW(calc::intPower(0.1L, -5000), calc::FloatError);
}

} // namespace
