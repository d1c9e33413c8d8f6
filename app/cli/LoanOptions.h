#pragma once

#include "OptionFields.h"
#include "calc/LoanInputs.h"

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// The options that describe one loan: the nine typed fields as given and
// the choices (term unit, month of the yearly extra, both dates).
struct LoanOptions {
    OptionFields fields;
    calc::LoanChoices choices;
};

// The defaults: the calculator's, both dates today.
LoanOptions defaultLoan(const calc::Date& today);

// The loan a loan file keeps (--load), the defaults where it has nothing.
// Throws ValueError naming the file, and the place of a fault in it.
LoanOptions loanOfFile(const std::string& path, const calc::Date& today);

// True for the loan's options without their dashes: "amount", "rate",
// "term", "years", "start", ... "tax".
bool isLoanOption(std::string_view name);

// Sets one of the loan's options. "years" alone means a term in years; with
// a value ("1" or "0", "yes" or "no", "true" or "false") it says which unit.
// Throws ValueError for a date, month or unit it cannot read.
void applyLoanOption(std::string_view name, const std::optional<std::string>& value,
                     LoanOptions& loan);

} // namespace cli
