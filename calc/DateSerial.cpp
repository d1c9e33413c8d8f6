#include "DateSerial.h"

#include <chrono>

namespace calc {

namespace {

using std::chrono::sys_days;

constexpr sys_days serialEpoch{std::chrono::December / 30 / 1899};

// The month is added to January of the year, so that a month outside 1 to 12
// moves the year, and the day to that month's first.
sys_days daysOf(const Date& date)
{
    const auto month =
        std::chrono::year(date.year) / std::chrono::January + std::chrono::months(date.month - 1);
    return sys_days(month / 1) + std::chrono::days(date.day - 1);
}

} // namespace

bool isValidDate(const Date& date)
{
    if (date.year < 1 || date.year > maxYear || date.month < 1 || date.day < 1)
        return false;
    const std::chrono::year_month_day day(std::chrono::year(date.year),
                                          std::chrono::month(static_cast<unsigned>(date.month)),
                                          std::chrono::day(static_cast<unsigned>(date.day)));
    return day.ok();
}

int dateToSerial(const Date& date)
{
    return static_cast<int>((daysOf(date) - serialEpoch).count());
}

Date serialToDate(int serial)
{
    const std::chrono::year_month_day day(serialEpoch + std::chrono::days(serial));
    return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day()))};
}

YearMonth monthsAfter(const Date& date, std::int64_t months)
{
    const std::int64_t index = std::int64_t{date.year} * 12 + (date.month - 1) + months;
    return {static_cast<int>(index / 12), static_cast<int>(index % 12) + 1};
}

std::string monthYearText(int month, int year, const FormatSettings& settings)
{
    std::string text = "00" + settings.dateSeparator + "0000";
    writeDigits(text.data(), month, 2);
    writeDigits(text.data() + text.size() - 4, year, 4);
    return text;
}

} // namespace calc
