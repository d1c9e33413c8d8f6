#pragma once

#include "LoanOptions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// What --batch makes of one line of its input: the loan's summary values and
// totals as a CSV line, or its --json document without years and rows plus
// its line number; or the reason it was refused. A batch that uses the deal
// (a column of one of its fields, or one of them given beside --batch) has
// the deal's figures and the disclosure box in its CSV lines too.
class BatchLoan {
public:
    // columns: the loan options the input's columns set, in order; defaults:
    // the loan that missing columns and empty fields leave as it is.
    BatchLoan(std::vector<std::string> columns, LoanOptions defaults, bool json);

    // The CSV output's header line (none in JSON Lines).
    std::string header() const;

    // Appends the output line of an input line; false when it was refused.
    bool write(std::uint64_t number, std::string_view text, bool tooLong, std::string& out) const;

private:
    std::string compute(std::string_view text, std::uint64_t number, std::string& out) const;
    void refuse(std::uint64_t number, std::string_view error, std::string& out) const;

    std::vector<std::string> columns_;
    LoanOptions defaults_;
    bool json_;
    bool withDeal_;
};

} // namespace cli
