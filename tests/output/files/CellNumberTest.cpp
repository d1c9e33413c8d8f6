// A cell holds the value of the table text of its field. The way that skips
// the text must give the very same number as reading the text back, bit for
// bit, on every kind of value a schedule holds, on decimal ties and on
// arbitrary bit patterns.
#include "output/files/CellNumber.h"

#include "CaseName.h"
#include "calc/NumberFormat.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

struct ValueFamily {
    const char* name;
    std::function<std::vector<double>()> values;
};

void PrintTo(const ValueFamily& family, std::ostream* out)
{
    *out << family.name;
}

// Each value and its two neighbours.
std::vector<double> withNeighbours(const std::vector<double>& values)
{
    std::vector<double> all;
    for (const double value : values) {
        all.push_back(value);
        all.push_back(std::nextafter(value, -INFINITY));
        all.push_back(std::nextafter(value, INFINITY));
    }
    return all;
}

std::vector<double> thousandths()
{
    std::vector<double> values;
    std::mt19937_64 random(1);
    for (int i = 0; i < 40000; ++i)
        values.push_back(static_cast<double>(random() % 100000000000) / 1000 * (i % 2 ? 1 : -1));
    return withNeighbours(values);
}

// Totals of thousandths added up in doubles, as TOTAL_INTEREST is: most need
// 16 or 17 digits.
std::vector<double> runningSums()
{
    std::vector<double> values;
    std::mt19937_64 random(2);
    double sum = 0;
    for (int i = 0; i < 100000; ++i)
        values.push_back(sum += static_cast<double>(random() % 100000) / 1000);
    return values;
}

std::vector<double> randomBits()
{
    std::vector<double> values;
    std::mt19937_64 random(3);
    for (int i = 0; i < 100000; ++i)
        values.push_back(std::bit_cast<double>(random()));
    return values;
}

// Odd multiples of powers of two: exact halves, quarters... at 15 and 16
// digits, where a rounding rule would show.
std::vector<double> exactHalves()
{
    std::vector<double> values;
    for (int shift = 1; shift <= 60; ++shift)
        for (std::int64_t odd = 1; odd < 2000; odd += 2)
            for (const double scale : {1.0, 1e10, 1e14, 1e15})
                values.push_back(std::ldexp(static_cast<double>(odd), -shift) * scale);
    return values;
}

// Exactly halfway between two 15-digit decimals: 16-digit integers ending
// in 5 and 15-digit integers and a half.
std::vector<double> decimalTies()
{
    std::vector<double> values;
    std::mt19937_64 random(4);
    for (int i = 0; i < 50000; ++i) {
        const auto fifteen = static_cast<double>(100000000000000 + random() % 800000000000000);
        values.push_back(fifteen * 10 + 5);
        values.push_back(fifteen / 8 + 0.5);
    }
    return values;
}

// Where the text turns scientific, the largest exact integers, the smallest
// numbers.
std::vector<double> edges()
{
    std::vector<double> values;
    for (int exponent = -325; exponent <= 308; ++exponent)
        for (const double mantissa : {1.0, 1.5, 9.99999999999999, 9.999999999999999})
            values.push_back(mantissa * std::pow(10.0, exponent));
    for (const double value : {9007199254740992.0, 999999999999999.0, 1e15, 1e-5, 4.9e-324,
                               2.2250738585072014e-308, 1.7976931348623157e308})
        values.push_back(value);
    return withNeighbours(values);
}

class CellNumberIdentity : public testing::TestWithParam<ValueFamily> {};

TEST_P(CellNumberIdentity, IsTheValueOfTheTableText)
{
    const std::vector<double> values = GetParam().values();
    for (const calc::FormatSettings& settings :
         {calc::FormatSettings{}, calc::FormatSettings{",", ".", "."}}) {
        int mismatches = 0;
        for (const double value : values) {
            const auto expected =
                output::numberOfText(calc::floatToText(value, settings), settings);
            const auto actual = output::cellNumber(value, settings);
            const bool same = expected.has_value() == actual.has_value() &&
                              (!expected || std::bit_cast<std::uint64_t>(*expected) ==
                                                std::bit_cast<std::uint64_t>(*actual));
            if (!same && ++mismatches <= 5)
                ADD_FAILURE() << "value " << std::hexfloat << value << " with separator \""
                              << settings.decimalSeparator << "\"";
        }
        EXPECT_EQ(mismatches, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, CellNumberIdentity,
                         testing::Values(ValueFamily{"Thousandths", thousandths},
                                         ValueFamily{"RunningSums", runningSums},
                                         ValueFamily{"RandomBits", randomBits},
                                         ValueFamily{"ExactHalves", exactHalves},
                                         ValueFamily{"DecimalTies", decimalTies},
                                         ValueFamily{"Edges", edges}),
                         testsupport::caseName);

// ---- Cents ----------------------------------------------------------------

// What a "#,0.00" text of the amount says, read back.
double centsOfText(long double amount)
{
    const std::string text = calc::formatFloat("0.00", amount, {});
    return output::numberOfText(text, {}).value_or(static_cast<double>(amount));
}

struct AmountFamily {
    const char* name;
    std::function<std::vector<long double>()> amounts;
};

void PrintTo(const AmountFamily& family, std::ostream* out)
{
    *out << family.name;
}

// Yearly sums as the loan totals add them: stored thousandths added up in
// long double, a tenth of them ending in a half cent.
std::vector<long double> yearlySums()
{
    std::vector<long double> sums;
    std::mt19937_64 random(5);
    for (int year = 0; year < 50000; ++year) {
        long double sum = 0;
        for (int month = 0; month < 12; ++month)
            sum += static_cast<double>(random() % 10000000) / 1000;
        sums.push_back(year % 2 ? sum : -sum);
    }
    return sums;
}

// Exact binary halves of a cent (k / 8) and amounts a hair beside them.
std::vector<long double> halfCents()
{
    std::vector<long double> amounts;
    for (std::int64_t k = -20000; k <= 20000; ++k) {
        const long double amount = static_cast<long double>(k) / 8;
        amounts.insert(amounts.end(),
                       {amount, std::nextafter(amount, -INFINITY), std::nextafter(amount, INFINITY),
                        amount + 1e-12L, amount - 1e-12L});
    }
    return amounts;
}

std::vector<long double> largeAndSmall()
{
    std::vector<long double> amounts;
    for (int exponent = -8; exponent <= 22; ++exponent)
        for (const long double mantissa : {1.0L, 1.005L, 4.994999L, 9.995L, 9.999999999999L})
            for (const long double sign : {1.0L, -1.0L})
                amounts.push_back(sign * mantissa * std::pow(10.0L, exponent));
    return amounts;
}

class CentsIdentity : public testing::TestWithParam<AmountFamily> {};

TEST_P(CentsIdentity, IsWhatTheFormatShows)
{
    int mismatches = 0;
    for (const long double amount : GetParam().amounts()) {
        const double expected = centsOfText(amount);
        const double actual = output::centsCellNumber(amount);
        if (std::bit_cast<std::uint64_t>(expected) != std::bit_cast<std::uint64_t>(actual) &&
            ++mismatches <= 5)
            ADD_FAILURE() << "amount " << std::hexfloat << amount << ": " << actual
                          << " instead of " << expected;
    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, CentsIdentity,
                         testing::Values(AmountFamily{"YearlySums", yearlySums},
                                         AmountFamily{"HalfCents", halfCents},
                                         AmountFamily{"LargeAndSmall", largeAndSmall}),
                         testsupport::caseName);

} // namespace
