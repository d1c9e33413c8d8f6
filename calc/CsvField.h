#pragma once

#include <string>
#include <string_view>

namespace calc {

// Appends a CSV field, quoted when it holds a comma, a quote or a line break.
void appendCsvField(std::string& out, std::string_view text);

} // namespace calc
