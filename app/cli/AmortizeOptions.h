#pragma once

#include "LoanOptions.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace cli {

// What one amortize command asks for.
struct AmortizeOptions {
    explicit AmortizeOptions(LoanOptions loan) : loan(std::move(loan)) {}

    LoanOptions loan;
    bool help = false;
    bool version = false;
    bool summary = false;
    bool json = false;
    bool deal = false;
    bool yearly = false;
    std::vector<std::string> loadPaths;   // every --load, in order
    std::optional<std::string> budget;    // --afford
    std::optional<std::string> batchPath; // "-" for standard input
    std::optional<std::string> workbookPath;
    std::optional<std::string> reportPath;
    std::optional<std::string> templatePath;
    std::optional<std::string> paper; // a name, read by the report
    bool landscape = false;
    // --compare: the loan files to set side by side, given after the
    // options; --csv writes the comparison as CSV.
    bool compare = false;
    bool csv = false;
    std::vector<std::string> compareFiles;
};

// The most files --compare takes.
inline constexpr std::size_t mostComparedFiles = 1000;

// Reads the command line (without the program's name) in order, later
// options overriding earlier ones. Undated choices take today. Throws
// UsageError for wrong usage, ValueError for a value that is no date or
// month.
AmortizeOptions parseAmortizeOptions(std::span<const std::string> arguments,
                                     const calc::Date& today);

// Today's date where the program runs.
calc::Date today();

} // namespace cli
