#pragma once

#include <optional>
#include <string>

namespace output {

// Reads a written workbook back and says what is wrong with it, if anything:
// the package must be whole, and every XML part in it complete. libxlsxwriter
// does not notice when its temporary files cannot be written (a full disk),
// and would otherwise report success for a workbook cut short. The file is
// read a piece at a time, so that a long workbook costs no more memory than a
// short one. Returns what is wrong, in words for the user.
std::optional<std::string> checkWorkbook(const std::string& path);

} // namespace output
