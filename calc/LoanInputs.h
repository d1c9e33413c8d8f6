#pragma once

#include "DateSerial.h"
#include "TaxBase.h"

#include <cstdint>

namespace calc {

enum class TermUnit { months = 0, years = 1 };

// The validated values of one computation, one member per row of the table
// of loan fields (LoanFields.h), named as its key. The defaults are the
// table's, which a test keeps in step.
struct LoanInputs {
    long double amount = 10000;
    long double rate = 6;
    std::int32_t term = 45;
    TermUnit termUnit = TermUnit::months;
    Date start;
    long double extraMonthly = 0;
    long double extraYearly = 0;
    int extraMonth = 1; // 1 is January
    long double extraOnce = 0;
    Date extraOnceDate;
    long double down = 0;
    long double tradeIn = 0;
    long double tax = 0;
    // The deal around the loan. At these defaults the amount financed is the
    // loan amount plus its tax, less the down payment and the trade-in.
    long double rebate = 0;
    long double tradeInOwed = 0; // the old loan's payoff
    long double feesTaxable = 0;
    long double fees = 0;    // untaxed: title, registration
    long double loanFee = 0; // the lender's, a prepaid finance charge
    TaxBase taxBase = TaxBase::price;
    bool payTaxAndFeesUpfront = false; // tax, fees and loan fee paid at signing

    // The term in months, after the "per Year" conversion. Kept 64 bits wide
    // so that a term of many years cannot wrap around.
    std::int64_t months() const;
};

bool hasExtraPayments(const LoanInputs& inputs);
// The same loan with no extra payment: monthly, yearly or one-time.
LoanInputs withoutExtraPayments(LoanInputs inputs);

} // namespace calc
