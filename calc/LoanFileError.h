#pragma once

#include <cstddef>
#include <string>

namespace calc {

// Why a loan file could not be read, and where.
struct LoanFileError {
    std::size_t line = 0; // from 1; 0 when the fault has no place in the text
    std::size_t column = 0;
    std::string what;

    // "line L, column C: WHAT", or WHAT alone without a place.
    std::string message() const
    {
        if (line == 0)
            return what;
        return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
    }
};

} // namespace calc
