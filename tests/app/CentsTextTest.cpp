// centsText and thousandthsText take a short cut for ordinary figures; they
// must give exactly the text formatFloat("0.00") and ("0.000") give, above
// all next to the halves of a cent or a thousandth.
#include "cli/CentsText.h"

#include "calc/NumberFormat.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

std::string reference(long double value, const char* picture = "0.00")
{
    return calc::formatFloat(picture, value, calc::FormatSettings{});
}

// Checks a value and its neighbours a few steps away on both sides, and
// their negatives.
void expectSameAround(long double value, int steps, int& checked,
                      std::string (*shortCut)(long double) = cli::centsText,
                      const char* picture = "0.00")
{
    long double below = value, above = value;
    for (int i = 0; i <= steps; ++i) {
        for (const long double v : {below, above, -below, -above}) {
            ASSERT_EQ(shortCut(v), reference(v, picture)) << std::hexfloat << v;
            ++checked;
        }
        below = std::nextafter(below, -1.0L);
        above = std::nextafter(above, 1e30L);
    }
}

TEST(CentsText, MatchesFormatFloatNextToHalfCents)
{
    int checked = 0;
    std::mt19937_64 random(20261212);
    std::uniform_int_distribution<long long> cents(0, 99'999'999'999LL);
    for (int i = 0; i < 8000; ++i) {
        const long long c = i < 1000 ? i : cents(random);
        // The half cent as long double, as double, and as a sum of doubles.
        expectSameAround((c + 0.5L) / 100, 3, checked);
        expectSameAround(static_cast<double>((c + 0.5L) / 100), 3, checked);
        expectSameAround(static_cast<long double>(static_cast<double>(c) / 100) + 0.005, 3,
                         checked);
    }
    EXPECT_GT(checked, 300000);
}

TEST(CentsText, MatchesFormatFloatOnThousandthsAndTheirSums)
{
    std::mt19937_64 random(7);
    std::uniform_int_distribution<long long> thousandths(-5'000'000'000LL, 5'000'000'000LL);
    for (int i = 0; i < 50000; ++i) {
        long double sum = 0;
        for (int k = 0; k < 3; ++k) {
            const double stored = static_cast<double>(thousandths(random)) / 1000;
            sum += stored;
            ASSERT_EQ(cli::centsText(stored), reference(stored)) << stored;
        }
        ASSERT_EQ(cli::centsText(sum), reference(sum)) << std::hexfloat << sum;
    }
}

TEST(CentsText, MatchesFormatFloatOnRandomBitPatterns)
{
    std::mt19937_64 random(11);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // Magnitudes from far below a cent to far beyond the short cut.
        int exponent = 0;
        const double mantissa = std::fabs(std::frexp(value, &exponent));
        value = std::ldexp(mantissa, static_cast<int>(random() % 90) - 30);
        if (random() % 2)
            value = -value;
        ASSERT_EQ(cli::centsText(value), reference(value)) << std::hexfloat << value;
    }
}

TEST(CentsText, WritesPlainDigits)
{
    EXPECT_EQ(cli::centsText(0), "0.00");
    EXPECT_EQ(cli::centsText(-0.0L), "0.00");
    EXPECT_EQ(cli::centsText(-0.004L), "0.00");
    EXPECT_EQ(cli::centsText(0.07L), "0.07");
    EXPECT_EQ(cli::centsText(1234567.891L), "1234567.89");
    EXPECT_EQ(cli::centsText(-1234.565L), "-1234.57");
    EXPECT_EQ(cli::centsText(2.675), "2.67"); // the double lies below 2.675
}

// Rates, as the APR's solver gives them (a whole number of thousandths
// divided by 1000), and the halves between them, up to beyond the short cut.
TEST(ThousandthsText, MatchesFormatFloatOnRatesAndNextToHalfThousandths)
{
    int checked = 0;
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<long long> thousandths(0, 999'999'999'999LL);
    for (int i = 0; i < 6000; ++i) {
        const long long k = i < 1000 ? i : thousandths(random) >> (random() % 30);
        expectSameAround(static_cast<long double>(k) / 1000 + 0.0L, 2, checked,
                         cli::thousandthsText, "0.000");
        expectSameAround((k + 0.5L) / 1000, 2, checked, cli::thousandthsText, "0.000");
    }
    EXPECT_GT(checked, 100000);
}

} // namespace
