// Writes a loan's schedule as a workbook the way amortize --xlsx does, in a
// program that links no Qt: the process whose whole run the export benchmark
// measures against a peer.
// Usage: write_workbook AMOUNT RATE MONTHS FILE
#include "calc/Amortization.h"
#include "calc/ComputeAction.h"
#include "output/files/SafeFile.h"
#include "output/files/ScheduleWorkbook.h"

#include <cstdio>
#include <cstdlib>
#include <variant>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fputs("Usage: write_workbook AMOUNT RATE MONTHS FILE\n", stderr);
        return 2;
    }
    calc::LoanInputs inputs;
    inputs.amount = std::strtold(argv[1], nullptr);
    inputs.rate = std::strtold(argv[2], nullptr);
    inputs.term = std::atoi(argv[3]);
    inputs.start = inputs.extraOnceDate = {2026, 12, 11};
    auto computed = calc::computeAmortization(inputs, {});
    auto* amortization = std::get_if<calc::Amortization>(&computed);
    if (!amortization)
        return 1;
    const calc::FormatSettings settings;
    const calc::LoanFigures figures = calc::computeLoanFigures(inputs, *amortization, settings);
    calc::ScheduleTable table;
    table.replaceRows(std::move(amortization->rows));
    if (const auto error = output::replaceFile(
            argv[4], output::scheduleWorkbookWriter(table, {figures.totals.years, &figures.deal},
                                                    settings))) {
        std::fprintf(stderr, "write_workbook: %s: %s\n", error->path.c_str(),
                     error->reason.c_str());
        return 1;
    }
    return 0;
}
