#include "calc/DateSerial.h"

#include "CaseName.h"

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

TEST(DateSerial, ReachesTheFirstAndLastDayOfTheCalendar)
{
    EXPECT_EQ(calc::serialToDate(-693593), (Date{1, 1, 1}));
    EXPECT_EQ(calc::serialToDate(0), (Date{1899, 12, 30}));
    EXPECT_EQ(calc::serialToDate(60), (Date{1900, 2, 28})) << "1900 was no leap year";
    EXPECT_EQ(calc::serialToDate(36585), (Date{2000, 2, 29}));
    EXPECT_EQ(calc::serialToDate(2958465), (Date{9999, 12, 31}));
}

// A day past the end of its month counts on into the next one, and so does
// a month past December into the next year, as the serial arithmetic always
// did: only isValidDate tells such dates apart.
TEST(DateSerial, DaysAndMonthsPastTheirEndCountOn)
{
    EXPECT_EQ(calc::dateToSerial({2011, 2, 29}), calc::dateToSerial({2011, 3, 1}));
    EXPECT_EQ(calc::dateToSerial({2011, 1, 0}), calc::dateToSerial({2010, 12, 31}));
    EXPECT_EQ(calc::dateToSerial({2011, 13, 1}), calc::dateToSerial({2012, 1, 1}));
    EXPECT_EQ(calc::dateToSerial({2011, 0, 1}), calc::dateToSerial({2010, 12, 1}));
}

struct ValidityCase {
    std::string name;
    Date date;
    bool valid;
};

void PrintTo(const ValidityCase& c, std::ostream* out)
{
    *out << c.date.year << '-' << c.date.month << '-' << c.date.day;
}

class DateValidity : public testing::TestWithParam<ValidityCase> {};

TEST_P(DateValidity, TakesOnlyDaysOfTheYears1To9999)
{
    EXPECT_EQ(calc::isValidDate(GetParam().date), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, DateValidity,
                         testing::Values(ValidityCase{"first day", {1, 1, 1}, true},
                                         ValidityCase{"last day", {9999, 12, 31}, true},
                                         ValidityCase{"year 0", {0, 12, 31}, false},
                                         ValidityCase{"year 10000", {10000, 1, 1}, false},
                                         ValidityCase{"negative year", {-1, 1, 1}, false},
                                         ValidityCase{"year 40000", {40000, 1, 1}, false},
                                         ValidityCase{"month 0", {2011, 0, 1}, false},
                                         ValidityCase{"month 13", {2011, 13, 1}, false},
                                         ValidityCase{"negative month", {2011, -1, 1}, false},
                                         ValidityCase{"day 0", {2011, 1, 0}, false},
                                         ValidityCase{"January 31", {2011, 1, 31}, true},
                                         ValidityCase{"January 32", {2011, 1, 32}, false},
                                         ValidityCase{"April 31", {2011, 4, 31}, false},
                                         ValidityCase{
                                             "February 29 of a common year", {2011, 2, 29}, false},
                                         ValidityCase{"leap day", {2012, 2, 29}, true},
                                         ValidityCase{"leap day of 1900", {1900, 2, 29}, false},
                                         ValidityCase{"leap day of 2000", {2000, 2, 29}, true},
                                         ValidityCase{"last leap day", {9996, 2, 29}, true},
                                         ValidityCase{"negative day", {2011, 6, -3}, false}),
                         testsupport::caseName);

// The walk runs to December 9999; the month after it is no longer checked
// here (PaymentMonths says where the calendar ends).
TEST(MonthsAfter, CountsWholeMonthsWhateverTheDay)
{
    EXPECT_EQ(calc::monthsAfter({2011, 8, 31}, 1), (calc::YearMonth{2011, 9}));
    EXPECT_EQ(calc::monthsAfter({2011, 12, 15}, 1), (calc::YearMonth{2012, 1}));
    EXPECT_EQ(calc::monthsAfter({2011, 3, 31}, -3), (calc::YearMonth{2010, 12}));
    EXPECT_EQ(calc::monthsAfter({2027, 1, 15}, 95675), (calc::YearMonth{9999, 12}));
    EXPECT_EQ(calc::monthsAfter({9999, 12, 1}, 1), (calc::YearMonth{10000, 1}));
}

TEST(MonthYearText, UsesTheDateSeparator)
{
    EXPECT_EQ(calc::monthYearText(9, 2011, {".", ",", "/"}), "09/2011");
    EXPECT_EQ(calc::monthYearText(12, 9999, {",", ".", "."}), "12.9999");
    EXPECT_EQ(calc::monthYearText(1, 5, {".", ",", "-"}), "01-0005");
}

} // namespace
