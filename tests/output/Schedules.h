#pragma once

#include "calc/Amortization.h"
#include "calc/ComputeAction.h"
#include "calc/LoanTotals.h"
#include "calc/ScheduleTable.h"

#include <variant>
#include <vector>

inline calc::LoanInputs loanInputs(long double amount, long double rate, int months,
                                   calc::Date start)
{
    calc::LoanInputs inputs;
    inputs.amount = amount;
    inputs.rate = rate;
    inputs.term = months;
    inputs.start = start;
    inputs.extraOnceDate = start;
    return inputs;
}

// The rows the engine computes for a loan, in the default locale's settings.
inline std::vector<calc::ScheduleRow> computedRows(long double amount, long double rate, int months,
                                                   calc::Date start)
{
    return std::get<calc::Amortization>(
               calc::computeAmortization(loanInputs(amount, rate, months, start), {}))
        .rows;
}

// A loan's rows, its by-year table and its deal, as one computation gives
// them.
struct ComputedLoan {
    calc::ScheduleTable table;
    std::vector<calc::YearTotals> years;
    calc::Deal deal;
};

inline ComputedLoan computedLoan(long double amount, long double rate, int months, calc::Date start)
{
    const calc::LoanInputs inputs = loanInputs(amount, rate, months, start);
    const auto amortization = std::get<calc::Amortization>(calc::computeAmortization(inputs, {}));
    ComputedLoan loan;
    calc::LoanFigures figures = calc::computeLoanFigures(inputs, amortization, {});
    loan.years = std::move(figures.totals.years);
    loan.deal = figures.deal;
    loan.table.replaceRows(amortization.rows);
    return loan;
}

// The schedule of the default inputs (10000 at 6 % over 45 months) starting
// in August 2011: 45 rows, "09/2011" to "05/2015".
inline calc::ScheduleTable defaultSchedule()
{
    calc::ScheduleTable table;
    table.replaceRows(computedRows(10000, 6, 45, {2011, 8, 15}));
    return table;
}
