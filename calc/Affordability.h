#pragma once

#include "Amortization.h"
#include "FormatSettings.h"
#include "LoanInputs.h"

#include <cstdint>
#include <variant>

namespace calc {

// The most a monthly budget can borrow.
struct Affordability {
    std::int64_t cents = 0;     // the highest loan amount, in cents
    long double loanAmount = 0; // the same in units: cents / 100
    long double amountFinanced = 0;
    double payment = 0; // its first monthly payment, as PAYMENT stores it
};

// The highest loan amount, to the cent, whose first monthly payment (the level
// payment rounded as the schedule rounds it) does not exceed the budget, with
// the inputs' rate, term, down payment, trade-in, sales tax and the rest of
// the deal (the budget pays for the whole amount financed: rebate, fees and
// what is owed on the trade-in included); the loan amount and the extra
// payments of the inputs play no part. Fails with an advisory when the budget
// buys nothing or reaches beyond the largest amount that can be computed, or
// with the fault the computation of these terms raises.
std::variant<Affordability, ComputeFailure>
affordableLoan(long double budget, const LoanInputs& inputs, const FormatSettings& settings);

} // namespace calc
