#include "Summary.h"

#include "NumberFormat.h"

namespace calc {

Summary makeSummary(const LoanInputs& in, const Amortization& amortization,
                    const FormatSettings& settings)
{
    const ScheduleRow& first = amortization.rows.front();
    const ScheduleRow& last = amortization.rows.back();
    const auto format = [&](std::string_view picture, long double value) {
        return formatFloat(picture, value, settings);
    };
    return Summary{{
        {"loanAmountValue", "Loan Ammount", format(picture::money, in.amount)},
        {"loanTermValue", "Loan Term",
         format(picture::months, static_cast<long double>(in.months()))},
        {"interestRateValue", "Interest Rate", format(picture::percent, in.rate)},
        {"monthlyPaymentValue", "Monthly Payment", format(picture::money, first.payment)},
        {"totalInterestValue", "Total Interest To Be Paid",
         format(picture::money, last.totalInterest)},
        {"totalPaymentValue", "Total Payment",
         format(picture::money, last.totalInterest + in.amount)},
        {"downPaymentValue", "Down Payment", format(picture::money, in.down)},
        {"tradeInValue", "Trade In Value", format(picture::money, in.tradeIn)},
        {"salesTaxValue", "Sales Tax", format(picture::percent, in.tax)},
    }};
}

} // namespace calc
