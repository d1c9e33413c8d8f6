#pragma once

#include "AmortizeOptions.h"
#include "OutputStream.h"

#include <vector>

namespace cli {

// --batch FILE ("-": standard input): one loan per line of a CSV file whose
// header names loan options without their dashes; the options given beside
// --batch are the defaults of the columns the file lacks. Writes one line
// per loan, in input order; loans are computed on all cores and the input is
// read as the output is written. Returns the error lines (the input that
// could not be read, how many loans were refused), none when all went well.
std::vector<std::string> runBatch(const AmortizeOptions& options, OutputStream& out);

} // namespace cli
