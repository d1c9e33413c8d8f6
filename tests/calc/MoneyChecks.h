#pragma once

#include "calc/Cents.h"
#include "calc/ScheduleRow.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <span>
#include <string>

namespace moneychecks {

// A stored amount's thousandths as its decimal text gives them, apart from
// the integer rounding calc uses.
inline std::int64_t thousandthsOfText(double stored)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", stored);
    std::string digits(text);
    digits.erase(digits.find('.'), 1);
    return std::strtoll(digits.c_str(), nullptr, 10);
}

// Thousandths to cents, half a cent towards +infinity, by the decimal rule.
inline calc::Cents centsOfThousandths(std::int64_t mills)
{
    std::int64_t cents = mills / 10;
    const std::int64_t rest = mills % 10;
    if (rest >= 5)
        ++cents;
    else if (rest < -5)
        --cents;
    return {cents};
}

// The cents of the exact sum of one field of the rows.
inline calc::Cents centsOfRows(std::span<const calc::ScheduleRow> rows,
                               double calc::ScheduleRow::*field)
{
    std::int64_t mills = 0;
    for (const calc::ScheduleRow& row : rows)
        mills += thousandthsOfText(row.*field);
    return centsOfThousandths(mills);
}

// An exact decimal to a thousandth, written in a test, in cents.
inline std::int64_t centsOfDecimal(long double value)
{
    return centsOfThousandths(std::llround(value * 1000)).count;
}

// A figure that must have cents, as a number of them.
inline std::int64_t centsIn(const calc::Money& money)
{
    if (!money) {
        ADD_FAILURE() << "a money figure has no cents";
        return 0;
    }
    return money->count;
}

} // namespace moneychecks

namespace calc {

// Failures show the number of cents.
inline void PrintTo(const Cents& cents, std::ostream* out)
{
    *out << cents.count << " cents";
}

} // namespace calc
