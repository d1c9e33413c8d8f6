#pragma once

#include "OptionFields.h"
#include "calc/ComputeAction.h"
#include "calc/FaultCause.h"

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// The options that describe one loan: every field's text as the options
// and a loan file give it.
struct LoanOptions {
    OptionFields fields;
};

// The defaults: the calculator's, both dates today.
LoanOptions defaultLoan(const calc::Date& today);

// The loan a loan file keeps (--load), the defaults where it has nothing.
// Throws ValueError naming the file, and the place of a fault in it.
LoanOptions loanOfFile(const std::string& path, const calc::Date& today);

// True for the loan's options without their dashes, which are also the
// columns of --batch: "amount", "rate", "term", "years", ... "tax".
bool isLoanOption(std::string_view name);

// Sets the field of a loan option. A switch ("years") given alone is on;
// with a value ("1" or "0", "yes" or "no", "true" or "false", in any case)
// it is on or off. Throws ValueError for a date, month or choice it cannot
// read.
void applyLoanOption(std::string_view name, const std::optional<std::string>& value,
                     LoanOptions& loan);

// Reads the loan and computes it. What stops it is kept in the fields'
// messages; a floating-point fault is named after the option or the loan
// file's key whose value raised it.
std::optional<calc::ComputedLoan> computeLoan(LoanOptions& loan);

// The failure of another computation of the loan's inputs, after the
// origin of the field whose value raised it if it is a fault, or else the
// topic ("--afford: ...").
std::string failureMessage(const LoanOptions& loan, const calc::ComputeFailure& failure,
                           const calc::LoanInputs& inputs, const calc::LoanComputation& compute,
                           std::string_view topic);

} // namespace cli
