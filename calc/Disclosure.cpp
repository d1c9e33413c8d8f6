#include "Disclosure.h"

namespace calc {

Disclosure disclose(Money amountFinanced, const ScheduleOutline& withoutExtras)
{
    Disclosure box;
    box.amountFinanced = amountFinanced;
    box.totalOfPayments = withoutExtras.stream.total();
    // All interest + the loan fee, as the figures beside it show them.
    box.financeCharge = box.totalOfPayments - box.amountFinanced;
    if (box.amountFinanced)
        box.apr = withoutExtras.stream.annualPercentageRate(unitsOf(*box.amountFinanced));
    return box;
}

} // namespace calc
