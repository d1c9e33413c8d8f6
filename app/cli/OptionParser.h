#pragma once

#include "UsageError.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// One long option a program accepts, "--name" or "--name VALUE".
struct KnownOption {
    std::string_view name; // without the dashes
    bool takesValue = false;
};

// An option as given, resolved to its full name.
struct GivenOption {
    std::string_view name;
    std::optional<std::string> value;
};

// Reads GNU-style long options with glibc's getopt_long: "--name VALUE" or
// "--name=VALUE", any unambiguous prefix of a name (an exact name wins over
// the longer names it begins), "-h" for "--help", "--" ends the options. A
// value may begin with "-". Options and operands may come in any order; the
// operands go to `operands` in their order, or are refused without it. Throws UsageError,
// whose one-line message names what is wrong as GNU tools do.
std::vector<GivenOption> parseOptions(std::span<const KnownOption> knownOptions,
                                      std::span<const std::string> arguments,
                                      std::vector<std::string>* operands = nullptr);

// The refusal of an operand where none is taken.
UsageError extraOperand(std::string_view operand);

} // namespace cli
