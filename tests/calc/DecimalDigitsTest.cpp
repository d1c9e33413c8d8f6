// The digits of the table text and of the pictures come from integer
// arithmetic or the double conversion whenever a long double holds a
// double. These tests prove, on a million and a half values, that the
// digits and the texts are those of the long double conversion of the C
// library, which the program used before.
#include "calc/DecimalDigits.h"

#include "calc/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

using calc::detail::DecimalDigits;

DecimalDigits trimmed(DecimalDigits digits)
{
    digits.trimTrailingZeros();
    return digits;
}

::testing::AssertionResult sameDigits(const DecimalDigits& fast, const DecimalDigits& reference,
                                      long double value)
{
    if (fast.view() == reference.view() && fast.exponent == reference.exponent)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::hexfloat << static_cast<double>(value) << ": " << fast.view() << "e"
           << fast.exponent << " against " << reference.view() << "e" << reference.exponent;
}

// Both forms the program uses: the table's 15 digits, trimmed, and the
// pictures' 18; and the table text written from the integer against the
// text of the long double conversion's digits.
void expectIdentical(long double value)
{
    const DecimalDigits reference = trimmed(calc::detail::extendedDigits(value, 15));
    ASSERT_TRUE(sameDigits(calc::detail::tableDigits(value), reference, value));
    ASSERT_TRUE(sameDigits(calc::detail::roundedDigits(value, 18),
                           calc::detail::extendedDigits(value, 18), value));
    char text[calc::tableTextRoom + 2];
    char expected[calc::tableTextRoom + 2];
    for (std::string_view separator : {".", ",,"}) {
        const std::string_view written(text, calc::writeTableText(text, value, separator) - text);
        const std::string_view wanted(
            expected,
            calc::detail::putTableText(expected, value < 0, reference, separator) - expected);
        ASSERT_EQ(written, wanted) << std::hexfloat << static_cast<double>(value);
    }
}

double fromBits(std::uint64_t bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

class DecimalDigitsIdentity : public testing::Test {
protected:
    std::mt19937_64 random{20240611};
};

TEST_F(DecimalDigitsIdentity, RandomBitPatterns)
{
    for (int i = 0; i < 400'000; ++i) {
        const double value = fromBits(random());
        if (std::isfinite(value) && value != 0)
            expectIdentical(value);
    }
    // Subnormals and the ends of the range.
    for (double value : {0x1p-1074, 0x1.fffffffffffffp-1023, 0x1p-1022, 0x1.fffffffffffffp+1023})
        expectIdentical(value);
}

// Amounts as the walk stores them: the double nearest a number of
// thousandths, and the doubles on either side of it, as sums of such values
// land.
TEST_F(DecimalDigitsIdentity, ThousandthsAndTheirNeighbours)
{
    for (int i = 0; i < 300'000; ++i) {
        const auto thousandths = static_cast<std::int64_t>(random() >> (random() % 53 + 11));
        const double value = static_cast<double>(thousandths) / 1000;
        if (value == 0)
            continue;
        expectIdentical(value);
        expectIdentical(std::nextafter(value, 0.0));
        expectIdentical(std::nextafter(value, 1e300));
    }
}

// Doubles whose decimal expansion ends in a 5 just past the digits kept: an
// odd m times 2^-k reads as m * 5^k with k decimals. With 16 digits it is a
// tie at 15 digits, with 19 a tie at 18.
TEST_F(DecimalDigitsIdentity, ExactHalves)
{
    int ties = 0;
    for (int digits : {16, 19}) {
        for (int k = 0; k <= 22; ++k) {
            const long double fivePower = std::pow(5.0L, k);
            const long double low = std::pow(10.0L, digits - 1) / fivePower;
            const long double high = std::pow(10.0L, digits) / fivePower;
            for (int i = 0; i < 4'000; ++i) {
                const long double span = high - low;
                auto m = static_cast<std::uint64_t>(low + span * std::ldexp(random() >> 11, -53));
                if (k == 0)
                    m = m / 10 * 10 + 5; // an integer of that many digits ending in 5
                m |= 1;
                if (m >= (std::uint64_t{1} << 53) || m < low || m >= high)
                    continue;
                const double value = std::ldexp(static_cast<double>(m), -k);
                expectIdentical(value);
                expectIdentical(-value);
                ++ties;
            }
        }
    }
    EXPECT_GT(ties, 100'000);
}

// A long double with bits beyond a double's keeps the long double conversion.
TEST_F(DecimalDigitsIdentity, LongDoublesBeyondADouble)
{
    for (long double value :
         {0.1L, 1.0L / 3, 1e4000L, 1e-4000L, 248.712L, 0x1.0000000000001p-1074L})
        expectIdentical(value);
    EXPECT_EQ(calc::detail::tableDigits(1.0L / 3).view(), "333333333333333");
    EXPECT_EQ(calc::detail::tableDigits(1e4000L).exponent, 4000);
}

} // namespace
