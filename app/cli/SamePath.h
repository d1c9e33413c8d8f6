#pragma once

#include <string>

namespace cli {

// True when two paths name one file: the same text, the same existing file
// (through links too), or the same name in the same folder. "-" (standard
// output) is only the same as "-".
bool samePath(const std::string& a, const std::string& b);

} // namespace cli
