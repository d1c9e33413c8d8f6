#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace output {

// Writes all of bytes through the file calls, going on after a partial write
// or an interruption. The reason when it could not: the system's, or that
// the system took nothing without one, which trying again would not change.
std::optional<std::string> writeWhole(int descriptor, std::string_view bytes);

// Fills buffer from offset of the file through the file calls, going on after
// a partial read or an interruption, short only where the file ends. The
// count of bytes read, or the reason it could not.
std::variant<std::size_t, std::string> readWhole(int descriptor, std::uint64_t offset,
                                                 std::span<char> buffer);

} // namespace output
