#pragma once

#include <string>
#include <string_view>

namespace calc {

// Appends a UTF-8 text as a JSON string: in quotes, with quotes, backslashes
// and control characters escaped (a line break as "\n", the others as
// "\u00XX") and every other byte as it is.
void appendJsonString(std::string& out, std::string_view text);

} // namespace calc
