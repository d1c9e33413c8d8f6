#pragma once

#include <string>

namespace cli {

// True when two paths name one file: the same text, the same existing file
// (through links too), or the same name in the same folder. "-" (standard
// output) is only the same as "-".
bool samePath(const std::string& a, const std::string& b);

// True when standard output is a regular file and the same file as the input
// at path ("-": standard input, links followed), so that what is written
// would change what is read.
bool standardOutputIs(const std::string& inputPath);

} // namespace cli
