#pragma once

#include "SheetWriter.h"
#include "calc/Deal.h"

namespace output {

// The "Deal" sheet: under a bold "DEAL", one row a figure of the deal, its
// caption and its value (amounts in "#,0.00" holding the cents they show);
// under a bold "DISCLOSURE", the contract's box: each heading, its figure
// (the APR in "0.000%") and what it means. Columns as wide as their longest
// texts.
class DealSheet : public SheetWriter {
public:
    explicit DealSheet(lxw_workbook* workbook);

    void write(const calc::Deal& deal);

private:
    void writeText(lxw_row_t row, lxw_col_t column, std::string_view text,
                   lxw_format* format = nullptr);

    lxw_format* heading_;
    lxw_format* money_;
    lxw_format* rate_;
};

} // namespace output
