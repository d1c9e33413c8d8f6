#pragma once

#include "FormatSettings.h"
#include "LoanInputs.h"
#include "LoanTotals.h"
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

// Everything one computation gives beside the table's rows.
struct LoanResults {
    LoanInputs inputs; // as read
    Summary summary;
    LoanTotals totals;
};

// The same action, with the totals of the loan as well.
std::optional<LoanResults> computeLoan(UserInterface& ui, const LoanChoices& choices,
                                       const FormatSettings& settings, ScheduleTable& table);

} // namespace calc
