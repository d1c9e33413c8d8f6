/*
 * Checks calc::PaymentMonths, which steps month by month from the month after a given date,
 * against the ten-character date text the table writes for each month. A parameterized walk covers
 * every month through calc::maxYear under several date separators. At each step it checks the
 * month, the index and the text, and at the end it checks that the walk is invalid. A plain test
 * checks where the walk begins, and that a date in December of the last year gives no month at
 * all.
 */
#include "calc/PaymentMonths.h"

#include "CaseName.h"
#include "calc/DateSerial.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct SeparatorCase {
    const char* name;
    std::string separator;
};

void PrintTo(const SeparatorCase& c, std::ostream* out)
{
    *out << c.name;
}

class PaymentMonthsText : public testing::TestWithParam<SeparatorCase> {};

// Every month from February of year 1 to December 9999, against the text a
// date gives in the table (cut to its ten characters).
TEST_P(PaymentMonthsText, EveryMonthAsTheTableWritesIt)
{
    const calc::FormatSettings settings{".", ",", GetParam().separator};
    // Starting on 31 January of year 1 puts the first month at February of year 1, so the first
    // index is 1 * 12 + 2 - 1 = 13.
    calc::PaymentMonths months({1, 1, 31}, settings.dateSeparator);
    int count = 0;
    for (int year = 1; year <= calc::maxYear; ++year) {
        for (int month = year == 1 ? 2 : 1; month <= 12; ++month, ++count) {
            ASSERT_TRUE(months.valid());
            ASSERT_EQ(months.month(), month);
            ASSERT_EQ(months.index(), year * 12 + month - 1);
            ASSERT_EQ(months.text().view(),
                      calc::DateText(calc::monthYearText(month, year, settings)).view())
                << month << "/" << year;
            months.advance();
        }
    }
    EXPECT_FALSE(months.valid());
    // This is every month of 9999 years less January of year 1, which is 119,987 steps.
    EXPECT_EQ(count, 9999 * 12 - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Separators, PaymentMonthsText,
    testing::Values(SeparatorCase{"Slash", "/"}, SeparatorCase{"Dot", "."},
                    SeparatorCase{"None", ""}, SeparatorCase{"EnDash", "\xE2\x80\x93"},
                    SeparatorCase{"FourBytes", "----"},
                    // Too long for ten characters: the year is cut.
                    SeparatorCase{"FiveBytes", "-----"}, SeparatorCase{"EightBytes", "--------"},
                    // Cut inside a character of three bytes.
                    SeparatorCase{"CutInsideACharacter", "---\xE2\x80\x93"},
                    SeparatorCase{"ThreeEnDashes", "\xE2\x80\x93\xE2\x80\x93\xE2\x80\x93"}),
    testsupport::caseName);

TEST(PaymentMonths, StartAfterTheDateGiven)
{
    EXPECT_EQ(calc::PaymentMonths({2011, 8, 15}, "/").text().view(), "09/2011");
    EXPECT_EQ(calc::PaymentMonths({2011, 12, 31}, "/").text().view(), "01/2012");
    EXPECT_EQ(calc::PaymentMonths({9999, 11, 30}, "/").text().view(), "12/9999");
    EXPECT_FALSE(calc::PaymentMonths({9999, 12, 1}, "/").valid());
}

} // namespace
