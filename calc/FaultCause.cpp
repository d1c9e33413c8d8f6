#include "FaultCause.h"

#include "FloatError.h"
#include "LoanFields.h"

namespace calc {

bool isFloatFault(const ComputeFailure& failure)
{
    for (const FloatError& fault :
         {FloatError::invalidOperation(), FloatError::overflow(), FloatError::divisionByZero()})
        if (failure.message == fault.what())
            return true;
    return false;
}

std::optional<LoanField> faultCause(const LoanInputs& inputs, const ComputeFailure& failure,
                                    const LoanComputation& compute)
{
    if (!isFloatFault(failure))
        return std::nullopt;
    const FormatSettings fileFormat;
    for (const LoanFieldRow& row : loanFields()) {
        LoanInputs standard = inputs;
        // A date's default is the day it is read: no date raises a fault.
        if (!row.member.store(row, row.defaultText, fileFormat, standard) ||
            row.member.value(row, standard) == row.member.value(row, inputs))
            continue;
        const auto again = compute(standard);
        if (!again || again->message != failure.message)
            return row.field;
    }
    return std::nullopt;
}

} // namespace calc
