#include "DateSerial.h"

namespace calc {

namespace {

// Days from 1 January 1970 in the proleptic Gregorian calendar (H. Hinnant's
// civil calendar algorithms).
long daysFromCivil(long y, long m, long d)
{
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date civilFromDays(long z)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    const long y = yoe + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

const long serialEpoch = daysFromCivil(1899, 12, 30);

} // namespace

bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool isValidDate(const Date& date)
{
    return date.year >= 1 && date.year <= maxYear && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= daysInMonth(date.year, date.month);
}

int dateToSerial(const Date& date)
{
    return static_cast<int>(daysFromCivil(date.year, date.month, date.day) - serialEpoch);
}

Date serialToDate(int serial)
{
    return civilFromDays(serial + serialEpoch);
}

std::optional<Date> incMonth(const Date& date, int months)
{
    const long index = static_cast<long>(date.year) * 12 + (date.month - 1) + months;
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    if (index < 12 || year > maxYear)
        return std::nullopt;
    const int lastDay = daysInMonth(year, month);
    return Date{year, month, date.day < lastDay ? date.day : lastDay};
}

YearMonth monthsAfter(const Date& date, std::int64_t months)
{
    const std::int64_t index = std::int64_t{date.year} * 12 + (date.month - 1) + months;
    return {static_cast<int>(index / 12), static_cast<int>(index % 12) + 1};
}

std::string monthYearText(int month, int year, const FormatSettings& settings)
{
    std::string text = "00" + settings.dateSeparator + "0000";
    detail::writeDigits(text.data(), month, 2);
    detail::writeDigits(text.data() + text.size() - 4, year, 4);
    return text;
}

} // namespace calc
