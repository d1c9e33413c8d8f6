#pragma once

#include "calc/ComputeAction.h"

#include <cstdint>

namespace cli {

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

SummaryValues summaryValues(const calc::ComputedLoan& loan);

} // namespace cli
