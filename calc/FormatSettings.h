#pragma once

#include <string>

namespace calc {

// The locale's separators, passed to every routine that reads or writes
// numbers and dates. Each is a UTF-8 text, usually of one character.
struct FormatSettings {
    std::string decimalSeparator = ".";
    std::string thousandSeparator = ",";
    std::string dateSeparator = "/";
};

} // namespace calc
