#include "ChartPoints.h"

#include "calc/DateSerial.h"

#include <charconv>

namespace window {

namespace {

std::optional<int> readNumber(std::string_view digits)
{
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

int plotStep(int rowCount)
{
    return rowCount <= 10 ? 1 : rowCount / 10;
}

std::optional<double> monthStartSerial(std::string_view dateText)
{
    if (dateText.size() < 6)
        return std::nullopt;
    const auto month = readNumber(dateText.substr(0, 2));
    const auto year = readNumber(dateText.substr(dateText.size() - 4));
    if (!month || !year)
        return std::nullopt;
    const calc::Date date{*year, *month, 1};
    if (!calc::isValidDate(date))
        return std::nullopt;
    return calc::dateToSerial(date);
}

std::vector<PlottedRow> plotSchedule(const std::vector<calc::ScheduleRow>& rows)
{
    std::vector<PlottedRow> points;
    if (rows.empty())
        return points;
    const int count = static_cast<int>(rows.size());
    const int step = plotStep(count);
    const double total = rows.back().totalInterest;
    const auto plot = [&](int index, double remaining) {
        const calc::ScheduleRow& row = rows[static_cast<std::size_t>(index)];
        if (const auto x = monthStartSerial(row.date.view()))
            points.push_back({index, *x, row.principalPaid, row.interestPaid, remaining});
    };
    // The running total of the rows before a plotted one counts the interest
    // of every row, plotted or not.
    for (int index = 0; index < count; index += step)
        plot(index,
             index == 0 ? total : total - rows[static_cast<std::size_t>(index) - 1].totalInterest);
    plot(count - 1, total - rows.back().totalInterest);
    return points;
}

} // namespace window
