#pragma once

#include "Amortization.h"
#include "DealComparison.h"
#include "FormatSettings.h"
#include "LoanFields.h"
#include "LoanInputs.h"
#include "LoanTotals.h"
#include "ScheduleTable.h"
#include "Summary.h"
#include "UserInterface.h"

#include <functional>
#include <optional>

namespace calc {

// One loan read from the user interface and computed: the inputs as read and
// the walk.
struct ComputedLoan {
    LoanInputs inputs;
    Amortization amortization;
};

// Reads the inputs and computes, changing nothing else. A refused input is
// shown through the user interface, and so is a failed computation, naming
// the field that caused it (calc::faultCause) where there is one.
std::optional<ComputedLoan> readAndCompute(UserInterface& ui, const FormatSettings& settings);

// "Compute Amortization": reads the inputs, computes aside, and only on
// success replaces the table's rows (cursor on the first row) and returns
// the summary. Any refusal, advisory or fault is shown through the user
// interface and changes nothing.
std::optional<Summary> runComputation(UserInterface& ui, const FormatSettings& settings,
                                      ScheduleTable& table);

// What a computed loan costs: its totals and its deal, which share one walk
// of the loan without its extra payments.
struct LoanFigures {
    LoanTotals totals;
    Deal deal;
};

// The figures of a successful computation of these inputs; walks the loan a
// second time, without its rows, when it has extra payments.
LoanFigures computeLoanFigures(const LoanInputs& inputs, const Amortization& amortization,
                               const FormatSettings& settings);

// Everything one computation gives beside the table's rows.
struct LoanResults {
    LoanInputs inputs; // as read
    Summary summary;
    LoanTotals totals;
    Deal deal;
    // The deal as it stands beside others.
    ComparedOffer offer;
};

// The same action, with the totals and the deal of the loan as well.
std::optional<LoanResults> computeLoan(UserInterface& ui, const FormatSettings& settings,
                                       ScheduleTable& table);

} // namespace calc
