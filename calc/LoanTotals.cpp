#include "LoanTotals.h"

#include "Deal.h"

#include <algorithm>
#include <span>

namespace calc {

namespace {

LoanEnd endOf(const Date& start, std::int64_t payments, std::string_view lastDate,
              long double totalInterest)
{
    return {payments, monthsAfter(start, payments), std::string(lastDate), totalInterest};
}

// One field of some rows, added in long double: the even rows and the odd
// rows apart, then together, so that two additions can run at once. One
// field at a time keeps the sums in registers of the x87 unit (GCC keeps
// more of them in memory).
long double sumOf(std::span<const ScheduleRow> rows, double ScheduleRow::*field)
{
    long double even = 0;
    long double odd = 0;
    std::size_t i = 0;
    for (; i + 1 < rows.size(); i += 2) {
        even += rows[i].*field;
        odd += rows[i + 1].*field;
    }
    if (i < rows.size())
        even += rows[i].*field;
    return even + odd;
}

// Adds the rows of each calendar year, and the years' sums to the loan's.
void addRows(const Date& start, std::span<const ScheduleRow> rows, LoanTotals& totals)
{
    const YearMonth first = monthsAfter(start, 1);
    totals.years.reserve(rows.size() / 12 + 2);
    int year = first.year;
    for (std::size_t row = 0; row < rows.size(); ++year) {
        const std::size_t months = year == first.year ? 13 - first.month : 12;
        const auto ofYear = rows.subspan(row, std::min(months, rows.size() - row));
        row += ofYear.size();
        const YearTotals sums{year,
                              static_cast<int>(ofYear.size()),
                              sumOf(ofYear, &ScheduleRow::payment),
                              sumOf(ofYear, &ScheduleRow::principalPaid),
                              sumOf(ofYear, &ScheduleRow::interestPaid),
                              ofYear.back().balance};
        totals.years.push_back(sums);
        totals.totalPaid += sums.payments;
        totals.totalPrincipal += sums.principal;
    }
}

} // namespace

LoanTotals computeRowTotals(const LoanInputs& inputs, const Amortization& amortization)
{
    LoanTotals totals;
    totals.amountFinanced = amortization.financedAmount;
    totals.salesTax = salesTax(inputs);
    addRows(inputs.start, amortization.rows, totals);
    const auto& rows = amortization.rows;
    totals.end = endOf(inputs.start, static_cast<std::int64_t>(rows.size()),
                       rows.empty() ? std::string_view() : rows.back().date.view(),
                       amortization.totalInterest);
    totals.totalCost = totalCost(inputs, totals.totalPaid);
    return totals;
}

LoanTotals computeLoanTotalsOfWalks(const LoanInputs& inputs, const Amortization& amortization,
                                    const ScheduleOutline* withoutExtras)
{
    LoanTotals totals = computeRowTotals(inputs, amortization);
    if (withoutExtras)
        totals.withoutExtras = endOf(inputs.start, withoutExtras->payments,
                                     withoutExtras->lastDate.view(), withoutExtras->totalInterest);
    if (totals.withoutExtras) {
        totals.interestSaved = totals.withoutExtras->totalInterest - totals.end.totalInterest;
        totals.monthsSaved = totals.withoutExtras->payments - totals.end.payments;
    }
    return totals;
}

} // namespace calc
