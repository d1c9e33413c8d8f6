#include "TextOutputs.h"

#include "CentsText.h"
#include "calc/ScheduleCsv.h"

#include <string>

namespace cli {

void writeScheduleCsv(std::span<const calc::ScheduleRow> rows, OutputStream& out)
{
    calc::writeScheduleCsv(rows, [&out](std::string_view block) {
        out.write(block);
        return !out.failed();
    });
}

void writeSummary(const calc::Summary& summary, OutputStream& out)
{
    for (const auto& item : summary) {
        out.write(item.caption);
        out.put('\t');
        out.write(item.value);
        out.put('\n');
    }
}

void writeYearlyCsv(std::span<const calc::YearTotals> years, OutputStream& out)
{
    out.write("YEAR,PAYMENTS,PRINCIPAL_PAID,INTEREST_PAID,BALANCE\n");
    for (const calc::YearTotals& year : years) {
        out.write(std::to_string(year.year));
        for (const calc::Money& amount :
             {year.payments, year.principal, year.interest, year.balance}) {
            out.put(',');
            out.write(centsField(amount));
        }
        out.put('\n');
    }
}

} // namespace cli
