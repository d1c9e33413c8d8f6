#pragma once

#include "SheetWriter.h"
#include "calc/LoanTotals.h"

#include <span>

namespace output {

struct YearCells;

// The "By Year" sheet: one row for each calendar year of the loan under bold
// centred headings (YEAR, MONTHS, PAYMENTS, PRINCIPAL PAID, INTEREST PAID,
// BALANCE), amounts in "#,0.00" holding the cents they show, every column
// wide enough for its longest text.
class YearSheet : public SheetWriter {
public:
    explicit YearSheet(lxw_workbook* workbook);

    void write(std::span<const calc::YearTotals> totals);

private:
    void writeYear(lxw_row_t row, const YearCells& year);

    lxw_format* heading_;
    lxw_format* money_;
};

} // namespace output
