#pragma once

#include "calc/Amortization.h"
#include "calc/ScheduleTable.h"

#include <variant>
#include <vector>

// The rows the engine computes for a loan, in the default locale's settings.
inline std::vector<calc::ScheduleRow> computedRows(long double amount, long double rate, int months,
                                                   calc::Date start)
{
    calc::LoanInputs inputs;
    inputs.loanAmount = amount;
    inputs.interestRate = rate;
    inputs.term = months;
    inputs.choices.dateStart = start;
    inputs.choices.dateSpec = start;
    return std::get<calc::Amortization>(calc::computeAmortization(inputs, {})).rows;
}

// The schedule of the default inputs (10000 at 6 % over 45 months) starting
// in August 2011: 45 rows, "09/2011" to "05/2015".
inline calc::ScheduleTable defaultSchedule()
{
    calc::ScheduleTable table;
    table.replaceRows(computedRows(10000, 6, 45, {2011, 8, 15}));
    return table;
}
