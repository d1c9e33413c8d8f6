#pragma once

#include <stdexcept>

namespace cli {

// Wrong usage of the command line: unknown or ambiguous options, a missing
// value, options that cannot go together. The message is one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value the program cannot use ("--start 2011-02-30"). The message names
// the option.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace cli
