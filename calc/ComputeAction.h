#pragma once

#include "Amortization.h"
#include "FormatSettings.h"
#include "LoanInputs.h"
#include "LoanTotals.h"
#include "ScheduleTable.h"
#include "Summary.h"
#include "UserInterface.h"

#include <optional>

namespace calc {

// One loan read from the user interface and computed: the inputs as read and
// the walk.
struct ComputedLoan {
    LoanInputs inputs;
    Amortization amortization;
};

// Reads the inputs and computes, changing nothing else. Whatever stops it is
// shown through the user interface.
std::optional<ComputedLoan> readAndCompute(UserInterface& ui, const LoanChoices& choices,
                                           const FormatSettings& settings);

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
