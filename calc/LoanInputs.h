#pragma once

#include "DateSerial.h"
#include "FormatSettings.h"
#include "UserInterface.h"

#include <cstdint>
#include <optional>

namespace calc {

enum class TermUnit { months = 0, years = 1 };

struct LoanInputs;

// The inputs that are not typed text: drop-down lists and date pickers
// always hold a valid choice.
struct LoanChoices {
    TermUnit termUnit = TermUnit::months;
    int extraMonth = 1; // 1 is January
    Date start;
    Date extraOnceDate;

    void applyTo(LoanInputs& inputs) const;
};

// The validated values of one computation.
struct LoanInputs {
    long double amount = 10000;
    long double rate = 6;
    std::int32_t term = 45;
    TermUnit termUnit = TermUnit::months;
    Date start;
    long double extraMonthly = 0;
    long double extraYearly = 0;
    int extraMonth = 1; // 1 is January
    long double extraOnce = 0;
    Date extraOnceDate;
    long double down = 0;
    long double tradeIn = 0;
    long double tax = 0;

    // The term in months, after the "per Year" conversion. Kept 64 bits wide
    // so that a term of many years cannot wrap around.
    std::int64_t months() const;
};

bool hasExtraPayments(const LoanInputs& inputs);
// The same loan with no extra payment: monthly, yearly or one-time.
LoanInputs withoutExtraPayments(LoanInputs inputs);

// Reads the nine fields in the computation's order, stopping at the first
// refusal (which has shown its message and focused the field).
std::optional<LoanInputs> readLoanInputs(UserInterface& ui, const LoanChoices& choices,
                                         const FormatSettings& settings);

} // namespace calc
