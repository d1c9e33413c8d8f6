#include "Disclosure.h"

#include "Apr.h"

namespace calc {

Disclosure disclose(long double amountFinanced, long double loanFee,
                    const Amortization& withoutExtras)
{
    PaymentStream payments;
    for (const ScheduleRow& row : withoutExtras.rows)
        payments.add(row.payment);
    Disclosure box;
    box.amountFinanced = amountFinanced - loanFee;
    box.financeCharge = withoutExtras.totalInterest + loanFee;
    box.totalOfPayments = payments.total();
    box.apr = payments.annualPercentageRate(box.amountFinanced);
    return box;
}

} // namespace calc
