#pragma once

#include <string_view>

namespace output::message {

inline constexpr std::string_view templateMissing =
    "ADVISORY : Unable to find amortization report file.";
// Followed by the file, the place in it and what is wrong.
inline constexpr std::string_view templateUnreadable =
    "ADVISORY : Unable to load amortization report file ";
// Followed by the file and why it could not be written.
inline constexpr std::string_view templateUnsaved =
    "ADVISORY : Unable to save amortization report file ";

} // namespace output::message
