#pragma once

#include "calc/ScheduleRow.h"

#include <optional>
#include <string_view>
#include <vector>

namespace window {

// One point of each of the three chart series, taken from one schedule row.
struct PlottedRow {
    int row = 0;
    double x = 0; // date serial of day 1 of the row's month
    double principal = 0;
    double interest = 0;
    double remaining = 0; // what the "Repayment" curve shows at this point
};

// Every how many rows a schedule is plotted: 1 up to 10 rows, else a tenth
// of the row count, rounded down.
int plotStep(int rowCount);

// The date serial of day 1 of the month of a "MM/YYYY" text: the month is
// its first two characters, the year its last four, whatever separates them.
std::optional<double> monthStartSerial(std::string_view dateText);

// Rows 0, step, 2 x step... and the last row once more. The remaining
// interest at a row is what is still to be paid before its payment: the last
// row's total less the interest of every row before it, so that the point
// plotted once more at the end shows 0. Rows whose date does not read are
// left out.
std::vector<PlottedRow> plotSchedule(const std::vector<calc::ScheduleRow>& rows);

} // namespace window
