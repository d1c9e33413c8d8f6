#pragma once

#include "Amortization.h"
#include "LoanField.h"
#include "LoanInputs.h"

#include <functional>
#include <optional>

namespace calc {

// A computation of a loan's inputs: its failure, if it fails.
using LoanComputation = std::function<std::optional<ComputeFailure>(const LoanInputs& inputs)>;

// The failure of a computation's outcome, if it failed.
template <class Outcome> std::optional<ComputeFailure> failureOf(const Outcome& outcome)
{
    if (const auto* failure = std::get_if<ComputeFailure>(&outcome))
        return *failure;
    return std::nullopt;
}

// A floating-point fault ("Invalid floating point operation", ...), not an
// advisory.
bool isFloatFault(const ComputeFailure& failure);

// The field whose value made a computation fail. For a floating-point
// fault: the first, in the table's order, that set back to its default lets
// the computation get past it. For "Loan amount resulted to zero.": the
// first field of the deal that set back to its default leaves an amount to
// finance, when the loan's own fields leave one. None for other failures, or
// when no one field is to blame.
std::optional<LoanField> faultCause(const LoanInputs& inputs, const ComputeFailure& failure,
                                    const LoanComputation& compute);

} // namespace calc
