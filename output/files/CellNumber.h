#pragma once

#include "calc/Cents.h"
#include "calc/FormatSettings.h"

#include <optional>
#include <string>

namespace output {

// The number a spreadsheet reads from a real's table text, as if the text
// were typed into a cell; empty when the text is not a finite number.
std::optional<double> numberOfText(std::string text, const calc::FormatSettings& settings);

// The number a cell holds for a stored real: the value of its table text, so
// that the sheet shows what the grid shows. The same as
// numberOfText(calc::floatToText(stored, settings), settings), without the
// cost of the text.
std::optional<double> cellNumber(double stored, const calc::FormatSettings& settings);

// The number a cell in "#,0.00" holds for an amount: the cents that format
// shows (calc::formatFloat's rounding), so that the sheet holds what it
// shows. The amount itself when it is too large for the format.
double centsCellNumber(long double amount);
// The same of a whole number of cents; empty for an amount without them.
std::optional<double> centsCellNumber(const calc::Money& amount);

// The characters an amount takes in "#,0.00": sign, grouped whole part,
// point and cents; what a column needs to show it.
int moneyTextWidth(double amount);

} // namespace output
