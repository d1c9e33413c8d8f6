#pragma once

#include "Amortization.h"
#include "Cents.h"

#include <optional>

namespace calc {

// The box of a retail installment contract, for the schedule without extra
// payments. The loan fee is a prepaid finance charge: the box takes it off
// the amount financed and counts it in the finance charge, whether it was
// financed or paid at signing.
struct Disclosure {
    // Yearly, in percent, rounded to thousandths (6.742 for "6.742%"), of
    // the amount financed as disclosed; empty when no rate makes the
    // payments worth it, as when the loan fee takes all of it.
    std::optional<long double> apr;
    Money financeCharge;   // total of payments - amount financed
    Money amountFinanced;  // what the loan lends - loan fee
    Money totalOfPayments; // the sum of the stored payments
};

// The box of a loan from the amount financed as the contract states it
// (what the loan lends less the loan fee) and the outline of its walk
// without extra payments.
Disclosure disclose(Money amountFinanced, const ScheduleOutline& withoutExtras);

} // namespace calc
