#pragma once

#include "calc/LoanInputs.h"

namespace benchloans {

// 10,000 at 6 % over 1,200 months: 1,201 rows.
inline calc::LoanInputs longLoan()
{
    calc::LoanInputs in;
    in.term = 1200;
    in.start = in.extraOnceDate = {2011, 8, 15};
    return in;
}

// 10,000 at 6 % over 2,308 months: 2,185 rows, the longest walk of these
// terms that pays off.
inline calc::LoanInputs longestThatPaysOff()
{
    calc::LoanInputs in = longLoan();
    in.term = 2308;
    return in;
}

// Interest-free, one unit a month, from January 2027 to December 9999:
// 95,676 rows, the longest walk there is.
inline calc::LoanInputs longestWalk()
{
    calc::LoanInputs in;
    in.amount = 95676;
    in.rate = 0;
    in.term = 95676;
    in.start = in.extraOnceDate = {2026, 12, 11};
    return in;
}

// The longest walk less one month by a one-time payment in its first year:
// its totals walk the loan without extras, the longest walk, a second time.
inline calc::LoanInputs longestWalkWithAnExtra()
{
    calc::LoanInputs in = longestWalk();
    in.extraOnce = 1;
    in.extraOnceDate = {2027, 6, 1};
    return in;
}

} // namespace benchloans
