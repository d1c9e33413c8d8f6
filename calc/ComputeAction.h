#pragma once

#include "FormatSettings.h"
#include "LoanInputs.h"
#include "ScheduleTable.h"
#include "Summary.h"
#include "UserInterface.h"

#include <optional>

namespace calc {

// "Compute Amortization": reads the inputs, computes aside, and only on
// success replaces the table's rows (cursor on the first row) and returns
// the summary. Any refusal, advisory or fault is shown through the user
// interface and changes nothing.
std::optional<Summary> runComputation(UserInterface& ui, const LoanChoices& choices,
                                      const FormatSettings& settings, ScheduleTable& table);

} // namespace calc
