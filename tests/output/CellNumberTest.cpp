// A cell holds the value of the table text of its field. The way that skips
// the text must give the very same number as reading the text back, bit for
// bit, on every kind of value a schedule holds, on decimal ties and on
// arbitrary bit patterns.
#include "output/CellNumber.h"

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
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
