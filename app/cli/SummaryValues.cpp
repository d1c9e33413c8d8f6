#include "SummaryValues.h"

namespace cli {

SummaryValues summaryValues(const calc::ComputedLoan& loan)
{
    const calc::LoanInputs& in = loan.inputs;
    const auto& rows = loan.amortization.rows;
    return {in.loanAmount,
            in.months(),
            in.interestRate,
            rows.front().payment,
            rows.back().totalInterest,
            rows.back().totalInterest + in.loanAmount,
            in.downPayment,
            in.tradeIn,
            in.salesTax};
}

} // namespace cli
