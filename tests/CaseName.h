#pragma once

#include <cctype>
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

namespace testsupport {

// --gtest_list_tests shows what each case prints beside its name, one line
// a case, and the suites' listing for ctest reads those lines as a CMake
// list, which cuts at semicolons and chokes on brackets and quotes. So cases
// print as short text, any other byte as %XX, and a long text as its start
// and its length.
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

// GoogleTest takes letters, digits and underscores in a case's name, so
// each run of other characters becomes one underscore: "a named pipe" is
// a_named_pipe. Two texts apart only in those characters give one name,
// which GoogleTest refuses as a duplicate when the program starts.
inline std::string testName(std::string_view text)
{
    std::string name;
    bool gap = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!((byte < 0x80 && std::isalnum(byte)) || c == '_')) {
            gap = true;
            continue;
        }
        if (gap && !name.empty())
            name += '_';
        name += c;
        gap = false;
    }
    return name.empty() ? "unnamed" : name;
}

namespace detail {

template <typename Case> std::string nameOf(const Case& c)
{
    return testName(c.name);
}

// A case of testing::Combine is named after each of its parts.
template <typename... Parts> std::string nameOf(const std::tuple<Parts...>& parts)
{
    return std::apply(
        [](const auto&... part) {
            std::string name;
            ((name += (name.empty() ? "" : "_") + nameOf(part)), ...);
            return name;
        },
        parts);
}

} // namespace detail

// The name generator of INSTANTIATE_TEST_SUITE_P for cases that have a
// name member, and for testing::Combine of such cases: the name says which
// case failed where a number would not, and stays when cases are added.
struct CaseName {
    template <typename Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return detail::nameOf(info.param);
    }
};

inline constexpr CaseName caseName;

} // namespace testsupport
