#pragma once

#include <cstddef>

namespace calc {

// The fields of one loan, each described by a row of the table in
// LoanFields.h, in the table's order.
enum class LoanField {
    amount,
    rate,
    term,
    termUnit,
    start,
    extraMonthly,
    extraYearly,
    extraMonth,
    extraOnce,
    extraOnceDate,
    down,
    tradeIn,
    tax,
    // The deal around the loan, read after the loan's own fields.
    rebate,
    tradeInOwed,
    feesTaxable,
    fees,
    loanFee,
    taxBase,
    payTaxAndFeesUpfront,
};

// The deal around the loan: the fields from the rebate on.
constexpr bool isDealField(LoanField field)
{
    return field >= LoanField::rebate;
}

// The table checks that it has a row for each field, this one the last.
inline constexpr std::size_t loanFieldCount =
    static_cast<std::size_t>(LoanField::payTaxAndFeesUpfront) + 1;

} // namespace calc
