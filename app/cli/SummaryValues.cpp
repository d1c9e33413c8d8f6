#include "SummaryValues.h"

namespace cli {

SummaryValues summaryValues(const calc::ComputedLoan& loan)
{
    const calc::LoanInputs& in = loan.inputs;
    const auto& rows = loan.amortization.rows;
    return {in.amount,
            in.months(),
            in.rate,
            rows.front().payment,
            rows.back().totalInterest,
            rows.back().totalInterest + in.amount,
            in.down,
            in.tradeIn,
            in.tax};
}

} // namespace cli
