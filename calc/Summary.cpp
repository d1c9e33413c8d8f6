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
        {"lLoanAmm", "Loan Ammount", format(picture::money, in.loanAmount)},
        {"lLoanTerm", "Loan Term", format(picture::months, static_cast<long double>(in.months()))},
        {"lInterestRate", "Interest Rate", format(picture::percent, in.interestRate)},
        {"lMonthlyPayment", "Monthly Payment", format(picture::money, first.payment)},
        {"lTotInterest", "Total Interest To Be Paid", format(picture::money, last.totalInterest)},
        {"lTotPayment", "Total Payment",
         format(picture::money, last.totalInterest + in.loanAmount)},
        {"lDownPayment", "Down Payment", format(picture::money, in.downPayment)},
        {"lTradeIn", "Trade In Value", format(picture::money, in.tradeIn)},
        {"lSalesTax", "Sales Tax", format(picture::percent, in.salesTax)},
    }};
}

} // namespace calc
