#pragma once

#include <string_view>

namespace cli {

// What "amortize --help" prints.
extern const std::string_view helpText;

// What "amortize --version" prints.
extern const std::string_view versionText;

} // namespace cli
