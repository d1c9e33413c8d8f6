#pragma once

#include <string>
#include <string_view>

namespace cli {

// What "amortize --help" prints: the loan's options from its table of
// fields, then the others.
std::string helpText();

// What "amortize --version" prints.
extern const std::string_view versionText;

} // namespace cli
