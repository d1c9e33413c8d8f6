#include "LoanTotals.h"

#include "LoanFormulas.h"

namespace calc {

namespace {

LoanEnd endOf(const Date& start, std::int64_t payments, std::string_view lastDate,
              long double totalInterest)
{
    return {payments, monthsAfter(start, payments), std::string(lastDate), totalInterest};
}

std::optional<LoanEnd> endWithoutExtras(const LoanInputs& inputs, const FormatSettings& settings)
{
    LoanInputs plain = inputs;
    plain.addMonthlyPayment = plain.addSpecMonthPayment = plain.addSpecPayment = 0;
    const auto outcome = computeOutline(plain, settings);
    const auto* outline = std::get_if<ScheduleOutline>(&outcome);
    if (!outline)
        return std::nullopt;
    return endOf(inputs.choices.dateStart, outline->payments, outline->lastDate.view(),
                 outline->totalInterest);
}

// Adds every row to the loan's sums and to its calendar year's.
void addRows(const Date& start, const std::vector<ScheduleRow>& rows, LoanTotals& totals)
{
    YearMonth month = monthsAfter(start, 1);
    for (const ScheduleRow& row : rows) {
        if (totals.years.empty() || totals.years.back().year != month.year)
            totals.years.push_back({month.year});
        YearTotals& year = totals.years.back();
        ++year.months;
        year.payments += row.payment;
        year.principal += row.principalPaid;
        year.interest += row.interestPaid;
        year.balance = row.balance;
        totals.totalPaid += row.payment;
        totals.totalPrincipal += row.principalPaid;
        totals.end.totalInterest += row.interestPaid;
        if (++month.month > 12)
            month = {month.year + 1, 1};
    }
}

} // namespace

bool hasExtraPayments(const LoanInputs& in)
{
    return in.addMonthlyPayment != 0 || in.addSpecMonthPayment != 0 || in.addSpecPayment != 0;
}

LoanTotals computeLoanTotals(const LoanInputs& inputs, const Amortization& amortization,
                             const FormatSettings& settings)
{
    LoanTotals totals;
    totals.amountFinanced = amortization.financedAmount;
    totals.salesTax = detail::salesTaxAmount(inputs);
    addRows(inputs.choices.dateStart, amortization.rows, totals);
    const auto& rows = amortization.rows;
    totals.end = endOf(inputs.choices.dateStart, static_cast<std::int64_t>(rows.size()),
                       rows.empty() ? std::string_view() : rows.back().date.view(),
                       totals.end.totalInterest);
    totals.totalCost = inputs.downPayment + inputs.tradeIn + totals.totalPaid;
    totals.withoutExtras =
        hasExtraPayments(inputs) ? endWithoutExtras(inputs, settings) : totals.end;
    if (totals.withoutExtras) {
        totals.interestSaved = totals.withoutExtras->totalInterest - totals.end.totalInterest;
        totals.monthsSaved = totals.withoutExtras->payments - totals.end.payments;
    }
    return totals;
}

} // namespace calc
