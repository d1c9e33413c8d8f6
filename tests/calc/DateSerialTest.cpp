#include "calc/DateSerial.h"

#include <gtest/gtest.h>

namespace {

using calc::Date;

TEST(DateSerial, CountsDaysFrom30December1899)
{
    EXPECT_EQ(calc::dateToSerial({1899, 12, 30}), 0);
    EXPECT_EQ(calc::dateToSerial({1900, 1, 1}), 2);
    EXPECT_EQ(calc::dateToSerial({2011, 9, 1}), 40787);
    EXPECT_EQ(calc::dateToSerial({1, 1, 1}), -693593);
    EXPECT_EQ(calc::dateToSerial({9999, 12, 31}), 2958465);
}

TEST(DateSerial, SerialAndDateRoundTrip)
{
    for (int serial = -693593; serial <= 2958465; serial += 997) {
        const Date date = calc::serialToDate(serial);
        ASSERT_TRUE(calc::isValidDate(date)) << serial;
        ASSERT_EQ(calc::dateToSerial(date), serial);
    }
}

struct IncMonthCase {
    Date from;
    int months;
    std::optional<Date> expected;
};

void PrintTo(const IncMonthCase& c, std::ostream* out)
{
    *out << c.from.year << '-' << c.from.month << '-' << c.from.day << " plus " << c.months;
}

class IncMonth : public testing::TestWithParam<IncMonthCase> {};

TEST_P(IncMonth, KeepsTheDayOrTakesTheMonthsLast)
{
    const auto& c = GetParam();
    EXPECT_EQ(calc::incMonth(c.from, c.months), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, IncMonth,
                         testing::Values(IncMonthCase{{2011, 8, 15}, 1, Date{2011, 9, 15}},
                                         IncMonthCase{{2011, 1, 31}, 1, Date{2011, 2, 28}},
                                         IncMonthCase{{2012, 1, 31}, 1, Date{2012, 2, 29}},
                                         IncMonthCase{{2011, 12, 31}, 1, Date{2012, 1, 31}},
                                         IncMonthCase{{2011, 3, 31}, -1, Date{2011, 2, 28}},
                                         IncMonthCase{{9999, 11, 30}, 1, Date{9999, 12, 30}},
                                         IncMonthCase{{9999, 12, 1}, 1, std::nullopt},
                                         IncMonthCase{{1, 1, 1}, -1, std::nullopt}));

TEST(MonthYearText, UsesTheDateSeparator)
{
    EXPECT_EQ(calc::monthYearText(9, 2011, {".", ",", "/"}), "09/2011");
    EXPECT_EQ(calc::monthYearText(12, 9999, {",", ".", "."}), "12.9999");
    EXPECT_EQ(calc::monthYearText(1, 5, {".", ",", "-"}), "01-0005");
}

} // namespace
