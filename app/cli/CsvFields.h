#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Splits one CSV line at its commas. A field may be quoted ("a,b" and ""
// inside for a quote). Returns false for a quote left open or text after a
// closing quote; the fields are then incomplete. Linear in the line.
bool splitCsvLine(std::string_view line, std::vector<std::string>& fields);

} // namespace cli
