#include "TextOutputs.h"

#include "CentsText.h"
#include "calc/NumberFormat.h"

#include <string>

namespace cli {

void writeScheduleCsv(std::span<const calc::ScheduleRow> rows, OutputStream& out)
{
    for (std::size_t f = 0; f < calc::scheduleFieldNames.size(); ++f) {
        if (f)
            out.put(',');
        out.write(calc::scheduleFieldNames[f]);
    }
    out.put('\n');
    const calc::FormatSettings settings; // ".", "," and "/"
    for (const calc::ScheduleRow& row : rows) {
        out.write(row.date.view());
        for (int f = 1; f < calc::scheduleFieldCount; ++f) {
            out.put(',');
            out.write(calc::floatToText(row.real(static_cast<calc::ScheduleField>(f)), settings));
        }
        out.put('\n');
    }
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
        for (const long double amount : {year.payments, year.principal, year.interest,
                                         static_cast<long double>(year.balance)}) {
            out.put(',');
            out.write(centsText(amount));
        }
        out.put('\n');
    }
}

} // namespace cli
