#pragma once

#include "Amortization.h"

#include <optional>

namespace calc {

// The box of a retail installment contract, for the schedule without extra
// payments. The loan fee is a prepaid finance charge: the box takes it off
// the amount financed and counts it in the finance charge, whether it was
// financed or paid at signing.
struct Disclosure {
    // Yearly, in percent, rounded to thousandths (6.742 for "6.742%"); empty
    // when no rate makes the payments worth the amount financed, as when the
    // loan fee takes all of it.
    std::optional<long double> apr;
    long double financeCharge = 0;   // all interest + loan fee
    long double amountFinanced = 0;  // the loan's amount financed - loan fee
    long double totalOfPayments = 0; // the sum of the stored payments
};

// The box of a loan whose amount financed includes loanFee, from the outline
// of its walk without extra payments.
Disclosure disclose(long double amountFinanced, long double loanFee,
                    const ScheduleOutline& withoutExtras);

} // namespace calc
