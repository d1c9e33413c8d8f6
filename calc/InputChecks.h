#pragma once

#include "FormatSettings.h"
#include "UserInterface.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace calc {

// The text without the characters of code 32 or less at either end, as the
// checks below read a field.
std::string_view stripControls(std::string_view text);

// Read a field with `reads` after stripping every character of code 32 or
// less from both ends. On failure: show "ADVISORY : Not a valid numeric
// value.", set the field to "0", focus it and return false.
bool checkInput(UserInterface& ui, LoanField field,
                const std::function<bool(std::string_view text)>& reads);
// The same, reading a real (or a 32-bit integer); a value that fails is left
// untouched.
bool checkFloatInput(UserInterface& ui, LoanField field, const FormatSettings& settings,
                     long double& value);
bool checkIntInput(UserInterface& ui, LoanField field, std::int32_t& value);

// Refuses a value that reads but lies outside the field's bounds: shows the
// message naming the field, sets the field to "0" and focuses it.
void refuseFieldValue(UserInterface& ui, LoanField field, std::string_view message);

// The term field's checks while the user edits: on leaving it, its text as it
// stands must read as an integer; on a change of either drop-down list, as a
// real. Otherwise "ADVISORY : Unable to convert term to numeric.", the field
// becomes "0" and takes the focus.
void checkTermOnExit(UserInterface& ui);
void checkTermOnListChange(UserInterface& ui, const FormatSettings& settings);

} // namespace calc
