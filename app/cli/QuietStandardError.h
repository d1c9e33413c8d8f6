#pragma once

namespace cli {

// Sends what is written to standard error to nowhere while it lives, then
// restores it: for libraries that print their own remarks there
// (libxlsxwriter's "[ERROR]" lines) where amortize reports the failure itself.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_; // standard error as it was, or -1
};

} // namespace cli
