#pragma once

#include "DateSerial.h"
#include "FormatSettings.h"
#include "TaxBase.h"
#include "UserInterface.h"

#include <cstdint>
#include <optional>

namespace calc {

enum class TermType { perMonth = 0, perYear = 1 };

// The inputs that are not typed text: drop-down lists and date pickers
// always hold a valid choice.
struct LoanChoices {
    TermType termType = TermType::perMonth;
    int monthPay = 0; // 0 is January
    Date dateStart;
    Date dateSpec;
};

// The validated values of one computation.
struct LoanInputs {
    long double loanAmount = 10000;
    long double interestRate = 6;
    std::int32_t term = 45;
    long double addMonthlyPayment = 0;
    long double addSpecMonthPayment = 0;
    long double addSpecPayment = 0;
    long double downPayment = 0;
    long double tradeIn = 0;
    long double salesTax = 0;
    // The deal around the loan. At these defaults the amount financed is the
    // loan amount plus its tax, less the down payment and the trade-in.
    long double rebate = 0;
    long double tradeInOwed = 0; // the old loan's payoff
    long double feesTaxable = 0;
    long double fees = 0;    // untaxed: title, registration
    long double loanFee = 0; // the lender's, a prepaid finance charge
    TaxBase taxBase = TaxBase::price;
    bool payTaxAndFeesUpfront = false; // tax, fees and loan fee paid at signing
    LoanChoices choices;

    // The term in months, after the "per Year" conversion. Kept 64 bits wide
    // so that a term of many years cannot wrap around.
    std::int64_t months() const;
};

bool hasExtraPayments(const LoanInputs& inputs);
// The same loan with no extra payment: monthly, yearly or one-time.
LoanInputs withoutExtraPayments(LoanInputs inputs);

// Reads the nine fields in the computation's order, stopping at the first
// refusal (which has shown its message and focused the field).
std::optional<LoanInputs> readLoanInputs(UserInterface& ui, const LoanChoices& choices,
                                         const FormatSettings& settings);

} // namespace calc
