#include "calc/Cents.h"

#include "CaseName.h"
#include "MoneyChecks.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using calc::Cents;
using calc::Money;

struct ThousandthsCase {
    const char* name;
    std::int64_t mills;
    Money cents;
};

void PrintTo(const ThousandthsCase& c, std::ostream* out)
{
    *out << c.name;
}

class CentsOfThousandths : public testing::TestWithParam<ThousandthsCase> {};

// Half a cent goes up, towards +infinity, on either side of 0.
TEST_P(CentsOfThousandths, RoundHalfACentUp)
{
    EXPECT_EQ(calc::centsOfMills(GetParam().mills), GetParam().cents);
}

constexpr std::int64_t millsLimit = calc::moneyLimit * 1000;

INSTANTIATE_TEST_SUITE_P(
    Cases, CentsOfThousandths,
    testing::Values(ThousandthsCase{"Zero", 0, Cents{0}},
                    ThousandthsCase{"BelowAHalf", 1902374, Cents{190237}},
                    ThousandthsCase{"AHalf", 1902375, Cents{190238}},
                    ThousandthsCase{"AboveAHalf", 1902376, Cents{190238}},
                    ThousandthsCase{"NegativeBelowAHalf", -1902374, Cents{-190237}},
                    ThousandthsCase{"NegativeHalfGoesUp", -1902375, Cents{-190237}},
                    ThousandthsCase{"NegativeAboveAHalf", -1902376, Cents{-190238}},
                    ThousandthsCase{"NegativeHalfACentGoesToZero", -5, Cents{0}},
                    ThousandthsCase{"LastBelowTheLimit", millsLimit - 6,
                                    Cents{millsLimit / 10 - 1}},
                    ThousandthsCase{"TheLimit", millsLimit, std::nullopt},
                    ThousandthsCase{"RoundsUpToTheLimit", millsLimit - 5, std::nullopt},
                    ThousandthsCase{"NegativeLimit", -millsLimit, std::nullopt}),
    testsupport::caseName);

struct AmountCase {
    const char* name;
    long double amount;
    Money cents;
};

void PrintTo(const AmountCase& c, std::ostream* out)
{
    *out << c.name;
}

class CentsOfAmounts : public testing::TestWithParam<AmountCase> {};

// A computed amount goes to the nearest thousandth first, as the schedule
// keeps it, then to cents: 1,902.375 of tax is 1,902.38 whichever side of
// the half its long double lies.
TEST_P(CentsOfAmounts, RoundToThousandthsThenCents)
{
    EXPECT_EQ(calc::centsOf(GetParam().amount), GetParam().cents);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CentsOfAmounts,
    testing::Values(
        AmountCase{"TypedCents", 16300.00L, Cents{1630000}},
        AmountCase{"TaxToTheMill", 26700 * (7.125L / 100), Cents{190238}},
        AmountCase{"JustBelowAMillHalf", 0.0044999L, Cents{0}},
        AmountCase{"AHalfCentGoesUp", 0.0046L, Cents{1}},
        AmountCase{"DoubleBelowItsDecimal", 2.675, Cents{268}},
        AmountCase{"NegativeZero", -0.0L, Cents{0}},
        AmountCase{"Negative", -2743.23L, Cents{-274323}},
        AmountCase{"LastWholeBelowTheLimit", 999999999999.99L, Cents{99999999999999}},
        AmountCase{"AtTheLimit", 1e12L, std::nullopt}, AmountCase{"FarBeyond", 1e15L, std::nullopt},
        AmountCase{"Infinite", std::numeric_limits<long double>::infinity(), std::nullopt},
        AmountCase{"NoNumber", std::numeric_limits<long double>::quiet_NaN(), std::nullopt}),
    testsupport::caseName);

TEST(Money, SumsAndDifferencesAreExactOrEmpty)
{
    const Money a = Cents{1630000};
    const Money b = Cents{206119};
    EXPECT_EQ(a + b, Cents{1836119});
    EXPECT_EQ(b - a, Cents{-1423881});
    EXPECT_EQ(a + std::nullopt, std::nullopt);
    EXPECT_EQ(Money{} - a, std::nullopt);
    const Money nearLimit = Cents{calc::moneyLimit * 100 - 1};
    EXPECT_EQ(nearLimit + Cents{1}, std::nullopt);
    EXPECT_EQ(nearLimit - Cents{1}, Cents{calc::moneyLimit * 100 - 2});
}

// Stored amounts are doubles next to a number of thousandths: their sum in
// mills is exact where a long double sum rounds each half cent either way.
TEST(MillsSum, AddsStoredAmountsExactly)
{
    calc::MillsSum sum;
    std::int64_t expected = 0;
    for (int i = 0; i < 100000; ++i) {
        const double stored = (123456789 + 7 * i) / 1000.0;
        sum.add(stored);
        expected += moneychecks::thousandthsOfText(stored);
    }
    EXPECT_EQ(sum.cents(), moneychecks::centsOfThousandths(expected));
}

TEST(MillsSum, HasNoCentsOnceAnAmountOrTheSumReachesTheLimit)
{
    calc::MillsSum large;
    large.add(1e12);
    large.add(-1e12);
    EXPECT_EQ(large.cents(), std::nullopt);

    calc::MillsSum growing;
    for (int i = 0; i < 3; ++i)
        growing.add(4e11);
    EXPECT_EQ(growing.cents(), std::nullopt);

    calc::MillsSum notANumber;
    notANumber.add(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(notANumber.cents(), std::nullopt);
}

} // namespace
