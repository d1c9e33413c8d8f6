#include "LoanFormulas.h"

#include "FloatError.h"

namespace calc::detail {

long double monthlyRate(const LoanInputs& in)
{
    const std::int64_t months = in.months();
    const long double years = in.termUnit == TermUnit::years ? in.term : in.term / 12.0L;
    // A zero term divides zero by zero.
    if (months == 0)
        throw FloatError::invalidOperation();
    return checked(checked(in.rate * years / 100) / months);
}

bool interestFree(long double rate)
{
    return 1 + rate == 1;
}

long double basePayment(long double financed, long double rate, std::int64_t months)
{
    if (interestFree(rate))
        return checked(financed / months);
    const long double g = intPower(1 + rate, months);
    if (g == 1)
        throw FloatError::divisionByZero();
    return checked((g * rate) / (g - 1) * financed);
}

} // namespace calc::detail
