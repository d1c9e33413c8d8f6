#pragma once

#include <string>
#include <string_view>

namespace cli {

// Replaces this process by the program in the folder of the running one
// (symbolic links to the running program resolved), with the same arguments.
// Returns only when that fails, with the reason.
std::string execSibling(std::string_view program, char** argv);

} // namespace cli
