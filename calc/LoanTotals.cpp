#include "LoanTotals.h"

#include "Deal.h"

#include <algorithm>
#include <span>

namespace calc {

namespace {

LoanEnd endOf(const Date& start, std::int64_t payments, std::string_view lastDate,
              Money totalInterest)
{
    return {payments, monthsAfter(start, payments), std::string(lastDate), totalInterest};
}

// The cents of the rows' sums so far.
struct SumCents {
    Money paid = Cents{0};
    Money principal = Cents{0};
    Money interest = Cents{0};
};

// The rows' sums so far, exact.
struct RowSums {
    MillsSum paid;
    MillsSum principal;
    MillsSum interest;

    void add(std::span<const ScheduleRow> rows)
    {
        for (const ScheduleRow& row : rows) {
            paid.add(row.payment);
            principal.add(row.principalPaid);
            interest.add(row.interestPaid);
        }
    }
    SumCents cents() const { return {paid.cents(), principal.cents(), interest.cents()}; }
};

// Each calendar year's sums, as the loan's sums at its end less those at
// the end of the year before; returns the loan's sums.
SumCents addYears(const Date& start, std::span<const ScheduleRow> rows, LoanTotals& totals)
{
    const YearMonth first = monthsAfter(start, 1);
    totals.years.reserve(rows.size() / 12 + 2);
    RowSums sums;
    SumCents before;
    int year = first.year;
    for (std::size_t row = 0; row < rows.size(); ++year) {
        const std::size_t months = year == first.year ? 13 - first.month : 12;
        const auto ofYear = rows.subspan(row, std::min(months, rows.size() - row));
        row += ofYear.size();
        sums.add(ofYear);
        const SumCents after = sums.cents();
        totals.years.push_back({year, static_cast<int>(ofYear.size()), after.paid - before.paid,
                                after.principal - before.principal,
                                after.interest - before.interest,
                                centsOfStored(ofYear.back().balance)});
        before = after;
    }
    return before;
}

} // namespace

LoanTotals computeRowTotals(const LoanInputs& inputs, const Amortization& amortization)
{
    LoanTotals totals;
    totals.salesTax = centsOf(salesTax(inputs));
    const SumCents sums = addYears(inputs.start, amortization.rows, totals);
    totals.totalPaid = sums.paid;
    totals.totalPrincipal = sums.principal;
    totals.amountFinanced = sums.principal;
    const auto& rows = amortization.rows;
    totals.end = endOf(inputs.start, static_cast<std::int64_t>(rows.size()),
                       rows.empty() ? std::string_view() : rows.back().date.view(), sums.interest);
    totals.totalCost = totalCost(inputs, totals.totalPaid);
    return totals;
}

LoanTotals computeLoanTotalsOfWalks(const LoanInputs& inputs, const Amortization& amortization,
                                    const ScheduleOutline* withoutExtras)
{
    LoanTotals totals = computeRowTotals(inputs, amortization);
    if (withoutExtras)
        totals.withoutExtras =
            endOf(inputs.start, withoutExtras->payments, withoutExtras->lastDate.view(),
                  withoutExtras->interest.cents());
    if (totals.withoutExtras) {
        totals.interestSaved = totals.withoutExtras->totalInterest - totals.end.totalInterest;
        totals.monthsSaved = totals.withoutExtras->payments - totals.end.payments;
    }
    return totals;
}

} // namespace calc
