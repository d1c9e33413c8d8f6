#include "LoanInputs.h"

namespace calc {

std::int64_t LoanInputs::months() const
{
    return termUnit == TermUnit::years ? std::int64_t{term} * 12 : term;
}

bool hasExtraPayments(const LoanInputs& in)
{
    return in.extraMonthly != 0 || in.extraYearly != 0 || in.extraOnce != 0;
}

LoanInputs withoutExtraPayments(LoanInputs inputs)
{
    inputs.extraMonthly = inputs.extraYearly = inputs.extraOnce = 0;
    return inputs;
}

} // namespace calc
