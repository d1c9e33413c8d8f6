#pragma once

#include <optional>
#include <string>

namespace output {

// Reads a written workbook back and says what is wrong with it, if anything:
// the package must be whole, and every XML part in it complete. libxlsxwriter
// does not notice when its temporary files cannot be written (a full disk),
// and would otherwise report success for a workbook cut short.
std::optional<std::string> checkWorkbook(const std::string& path);

} // namespace output
