#pragma once

#include "LoanInputs.h"
#include "Rounding.h"

#include <cmath>
#include <cstdint>

namespace calc::detail {

// Raises the fault the x87 unit would have raised for a result. Inline: the
// walk checks every row.
inline long double checked(long double value)
{
    if (std::isnan(value))
        throwInvalidOperation();
    if (std::isinf(value))
        throwOverflow();
    return value;
}

// The yearly percentage over the whole term, then divided by the months.
long double monthlyRate(const LoanInputs& in);

// True when adding the rate to 1 changes nothing: the loan bears no interest.
bool interestFree(long double rate);

// The level monthly payment. Throws FloatError when the power of 1 + rate
// overflows or cannot be divided by.
long double basePayment(long double financed, long double rate, std::int64_t months);

} // namespace calc::detail
