#pragma once

#include "NumberFormat.h"
#include "ScheduleRow.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace calc {

// The schedule as CSV: a heading of the six field names, then a line per
// row, DATE as stored and the reals in their table text form with "." as
// the decimal separator. No field is quoted.
inline constexpr std::string_view scheduleCsvHeading =
    "DATE,PAYMENT,PRINCIPAL_PAID,INTEREST_PAID,TOTAL_INTEREST,BALANCE\n";

// The most one row's line can take.
inline constexpr std::size_t scheduleCsvLineRoom = DateText::capacity + 5 * (tableTextRoom + 2) + 1;

// Writes one row's line, its newline included, at out; returns the end.
char* writeScheduleCsvLine(char* out, const ScheduleRow& row);

// Appends the heading and every row's line.
void appendScheduleCsv(std::string& text, std::span<const ScheduleRow> rows);

// Hands the heading and the lines to the sink in blocks of about 64 KiB.
// Stops and returns false as soon as the sink returns false.
bool writeScheduleCsv(std::span<const ScheduleRow> rows,
                      const std::function<bool(std::string_view)>& sink);

} // namespace calc
