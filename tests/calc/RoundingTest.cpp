#include "calc/Rounding.h"

#include "calc/FloatError.h"

#include <cmath>
#include <gtest/gtest.h>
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
    for (const auto& [base, exponent] :
         {std::pair<long double, std::int64_t>{10.0L, 5000}, {10.0L, -5000}, {-10.0L, 4999}, {1.0000001L, std::int64_t{1} << 40}}) {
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
