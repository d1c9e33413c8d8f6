#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Splits one CSV line at its commas. A field may be quoted ("a,b" and ""
// inside for a quote). Returns false for a quote left open or text after a
// closing quote; the fields are then incomplete. Linear in the line.
bool splitCsvLine(std::string_view line, std::vector<std::string>& fields);

// Appends a CSV field, quoted when it holds a comma, a quote or a line break.
void appendCsvField(std::string& out, std::string_view text);

} // namespace cli
