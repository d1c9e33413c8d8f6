#pragma once

#include "Apr.h"
#include "Cents.h"
#include "FormatSettings.h"
#include "LoanInputs.h"
#include "ScheduleRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace calc {

// A computed loan: the figures worked out before the walk and its rows.
struct Amortization {
    long double financedAmount = 0;
    long double monthlyRate = 0;
    long double basePayment = 0;
    // INTEREST_PAID of every row, added in long double as the walk adds
    // it: TOTAL_INTEREST of the last row before its narrowing.
    long double totalInterest = 0;
    std::vector<ScheduleRow> rows;
};

// Why a computation produced nothing: an advisory ("ADVISORY : ...") or a
// floating-point fault ("Invalid floating point operation", ...).
struct ComputeFailure {
    std::string message;
};

// The whole walk, built aside: either every row or a failure, never a part.
std::variant<Amortization, ComputeFailure> computeAmortization(const LoanInputs& inputs,
                                                               const FormatSettings& settings);

// How a walk ends, without keeping its rows: what the totals need of the
// loan without extra payments, and the disclosure box of a contract.
struct ScheduleOutline {
    std::int64_t payments = 0; // rows
    DateText lastDate;         // DATE of the last row
    MillsSum interest;         // INTEREST_PAID of every row
    PaymentStream stream;      // PAYMENT of every row, and their total

    // The sums and the stream, with one more row.
    void addSums(const ScheduleRow& row)
    {
        stream.add(row.payment);
        interest.add(row.interestPaid);
    }
};

std::variant<ScheduleOutline, ComputeFailure> computeOutline(const LoanInputs& inputs,
                                                             const FormatSettings& settings);

// The outline of a walk already computed, from its rows.
ScheduleOutline outlineOf(const Amortization& amortization);

// The outline of the loan without its extra payments, `amortization` being
// the walk of `inputs`: the walk's own when the loan has none, else walked
// again with the same settings; empty when that loan cannot be computed.
std::optional<ScheduleOutline> outlineWithoutExtras(const LoanInputs& inputs,
                                                    const Amortization& amortization,
                                                    const FormatSettings& settings);

// The first row alone, computed as the walk computes it.
std::variant<ScheduleRow, ComputeFailure> computeFirstRow(const LoanInputs& inputs,
                                                          const FormatSettings& settings);

} // namespace calc
