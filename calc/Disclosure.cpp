#include "Disclosure.h"

namespace calc {

Disclosure disclose(long double amountFinanced, long double loanFee,
                    const ScheduleOutline& withoutExtras)
{
    Disclosure box;
    box.amountFinanced = amountFinanced - loanFee;
    box.financeCharge = withoutExtras.totalInterest + loanFee;
    box.totalOfPayments = withoutExtras.stream.total();
    box.apr = withoutExtras.stream.annualPercentageRate(box.amountFinanced);
    return box;
}

} // namespace calc
