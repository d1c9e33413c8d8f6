#pragma once

#include "cli/QuietStandardError.h"
#include "output/files/SafeFile.h"
#include "output/files/ScheduleWorkbook.h"

#include <optional>
#include <span>
#include <string>

// --xlsx for amortize-xlsx and amortize-report: the workbook written by the
// rule every save of a user's file follows ("-" for standard output).
inline std::optional<std::string> writeWorkbook(const std::string& path,
                                                const calc::ScheduleTable& table,
                                                std::span<const calc::YearTotals> years,
                                                const calc::Deal& deal)
{
    const calc::FormatSettings settings;
    // libxlsxwriter explains its failures to programmers on standard error;
    // amortize names the file and the reason itself.
    const cli::QuietStandardError quiet;
    const auto error =
        output::replaceFile(path, output::scheduleWorkbookWriter(table, {years, &deal}, settings));
    if (!error)
        return std::nullopt;
    return error->reason;
}
