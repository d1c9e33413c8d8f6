#pragma once

#include "OptionFields.h"
#include "calc/Amortization.h"
#include "calc/LoanInputs.h"

#include <cstdint>
#include <optional>

namespace cli {

// One loan computed from the options: the inputs as read and the walk.
struct ComputedLoan {
    calc::LoanInputs inputs;
    calc::Amortization amortization;
};

// Reads the fields and computes; a refusal or failure is left in the
// fields' messages.
std::optional<ComputedLoan> computeLoan(OptionFields& fields, const calc::LoanChoices& choices);

// The values behind the nine texts of the summary, unformatted.
struct SummaryValues {
    long double loanAmount = 0;
    std::int64_t months = 0;
    long double interestRate = 0;
    double monthlyPayment = 0;
    double totalInterest = 0;
    long double totalPayment = 0;
    long double downPayment = 0;
    long double tradeIn = 0;
    long double salesTax = 0;
};

SummaryValues summaryValues(const ComputedLoan& loan);

} // namespace cli
