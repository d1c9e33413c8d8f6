#pragma once

#include "FormatSettings.h"

#include <cstdint>
#include <string>

namespace calc {

// A calendar date of the proleptic Gregorian calendar, years 1 to 9999.
struct Date {
    int year = 1899;
    int month = 12;
    int day = 30;

    friend bool operator==(const Date&, const Date&) = default;
};

inline constexpr int maxYear = 9999;

// A month of a year: what payment dates are compared and shown by.
struct YearMonth {
    int year = 0;
    int month = 0; // 1 to 12

    friend bool operator==(const YearMonth&, const YearMonth&) = default;
};

// The month `months` after that of the date (no range check).
YearMonth monthsAfter(const Date& date, std::int64_t months);

bool isValidDate(const Date& date);

// Days since 30 December 1899. A day or month past its end counts on into
// the next month or year.
int dateToSerial(const Date& date);
Date serialToDate(int serial);

// The last `width` decimal digits of a value that is not negative, zeros in
// front.
inline void writeDigits(char* out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

// "MM/YYYY" with the locale's date separator.
std::string monthYearText(int month, int year, const FormatSettings& settings);

} // namespace calc
