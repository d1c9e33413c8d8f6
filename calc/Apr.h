#pragma once

#include "Cents.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace calc {

// Payments one month apart, the first one month after the loan starts, and
// the yearly rate they pay on an amount lent: the actuarial method of a
// retail installment contract. The payments are kept as runs of equal ones,
// so that a schedule without extra payments (a level payment and a last one)
// costs the solver the same however long it runs.
class PaymentStream {
public:
    // Equal payments in a row, the first of them one month after `before`
    // months.
    struct Run {
        double payment = 0;
        std::int64_t before = 0;
        std::int64_t count = 0;
    };

    // Inline: the totals add every row of a schedule.
    void add(double payment)
    {
        if (!runs_.empty() && runs_.back().payment == payment)
            ++runs_.back().count;
        else
            runs_.push_back({payment, months_, 1});
        ++months_;
    }

    // The payments added exactly, as MillsSum adds them.
    Money total() const;

    // 12 x i, in percent, where i is the monthly rate that makes the payments
    // worth the amount: the sum of payment_k / (1 + i)^k over k = 1..n equals
    // it. Rounded to thousandths of a percent, the way the root itself rounds
    // (not a neighbour of it). Empty when no rate above -100 % does that: an
    // amount of 0 or less, a payment below 0 or not a number, no payment
    // above 0, or a rate beyond the range of long double.
    std::optional<long double> annualPercentageRate(long double amount) const;

private:
    std::vector<Run> runs_;
    std::int64_t months_ = 0;
};

} // namespace calc
