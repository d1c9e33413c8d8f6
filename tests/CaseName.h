#pragma once

#include <cctype>
#include <cstdio>
#include <ostream>
#include <string_view>

namespace testsupport {

// ctest names each case of a parameterized test after what the case prints,
// and a CMake list cuts names at semicolons and chokes on brackets and
// quotes. So cases print as short text, any other byte as %XX, and a long
// text as its start and its length.
inline void printCaseName(std::string_view text, std::ostream* out)
{
    constexpr std::size_t longest = 32;
    constexpr std::string_view plain = " #%.,:+-/!?()<>=@^_|~*'";
    if (text.empty()) {
        *out << "(empty)";
        return;
    }
    const std::string_view shown = text.substr(0, longest);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto byte = static_cast<unsigned char>(shown[i]);
        // ctest trims blanks at either end of a name, so those are spelled out.
        const bool edge = i == 0 || i + 1 == shown.size();
        const bool kept =
            (byte < 0x80 && std::isalnum(byte)) ||
            (plain.find(shown[i]) != std::string_view::npos && !(edge && byte == ' '));
        if (kept) {
            *out << shown[i];
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            *out << hex;
        }
    }
    if (text.size() > longest)
        *out << "... (" << text.size() << " bytes)";
}

} // namespace testsupport
