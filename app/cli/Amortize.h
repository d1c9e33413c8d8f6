#pragma once

#include "AmortizeOptions.h"
#include "calc/Deal.h"
#include "calc/FormatSettings.h"
#include "calc/LoanTotals.h"
#include "calc/ScheduleTable.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Writes the rows, the by-year table and the deal as a workbook at path;
// returns why it failed, if it did.
using WorkbookWriter = std::function<std::optional<std::string>(
    const std::string& path, const calc::ScheduleTable& table,
    std::span<const calc::YearTotals> years, const calc::Deal& deal)>;

// Writes the printed report of a computed loan as its options ask; returns
// the error lines (each naming its option), none on success.
using ReportWriter =
    std::function<std::vector<std::string>(AmortizeOptions& options, calc::ScheduleTable& table)>;

// The outputs that need large libraries. A program that lacks one hands the
// whole command to a sibling program that has it.
struct HeavyWriters {
    WorkbookWriter workbook;
    ReportWriter report;
};

// Why an output could not be written, as amortize says it: "standard
// output: REASON" for "-", else "OPTION: PATH: REASON", control characters
// escaped.
std::string outputFailure(std::string_view option, const std::string& path,
                          const std::string& reason);

// The whole amortize command; returns the exit status. Closed standard
// descriptors are held first, so that no file the command opens takes one.
int runAmortize(int argc, char** argv, const HeavyWriters& writers);

} // namespace cli
