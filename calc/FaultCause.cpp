#include "FaultCause.h"

#include "Deal.h"
#include "FloatError.h"
#include "LoanFields.h"
#include "Messages.h"

namespace calc {

bool isFloatFault(const ComputeFailure& failure)
{
    for (const FloatError& fault :
         {FloatError::invalidOperation(), FloatError::overflow(), FloatError::divisionByZero()})
        if (failure.message == fault.what())
            return true;
    return false;
}

namespace {

// The inputs with this field at its default; none when it is there already
// (a date's default is the day it is read: no date is to blame).
std::optional<LoanInputs> withDefault(const LoanInputs& inputs, const LoanFieldRow& row)
{
    LoanInputs standard = inputs;
    if (!row.member.store(row, row.defaultText, FormatSettings{}, standard) ||
        row.member.value(row, standard) == row.member.value(row, inputs))
        return std::nullopt;
    return standard;
}

bool leavesAmountToFinance(const LoanInputs& inputs)
{
    try {
        return amountFinanced(inputs) > 0;
    } catch (const FloatError&) {
        return false;
    }
}

std::optional<LoanField> zeroAmountCause(const LoanInputs& inputs)
{
    LoanInputs ownFields = inputs;
    for (const LoanFieldRow& row : loanFields())
        if (isDealField(row.field))
            ownFields = withDefault(ownFields, row).value_or(ownFields);
    if (!leavesAmountToFinance(ownFields))
        return std::nullopt;
    for (const LoanFieldRow& row : loanFields()) {
        const auto standard = isDealField(row.field) ? withDefault(inputs, row) : std::nullopt;
        if (standard && leavesAmountToFinance(*standard))
            return row.field;
    }
    return std::nullopt;
}

} // namespace

std::optional<LoanField> faultCause(const LoanInputs& inputs, const ComputeFailure& failure,
                                    const LoanComputation& compute)
{
    if (failure.message == message::amountZero)
        return zeroAmountCause(inputs);
    if (!isFloatFault(failure))
        return std::nullopt;
    for (const LoanFieldRow& row : loanFields()) {
        const auto standard = withDefault(inputs, row);
        if (!standard)
            continue;
        const auto again = compute(*standard);
        if (!again || again->message != failure.message)
            return row.field;
    }
    return std::nullopt;
}

} // namespace calc
