#include "OptionParser.h"

#include "TerminalText.h"
#include "UsageError.h"

namespace cli {

namespace detail {

// The option a typed name stands for; argument is the whole word typed.
const KnownOption& resolve(std::span<const KnownOption> knownOptions, std::string_view typed,
                           std::string_view argument)
{
    std::vector<const KnownOption*> matches;
    for (const KnownOption& known : knownOptions) {
        if (typed.empty())
            break;
        if (known.name == typed)
            return known;
        if (known.name.starts_with(typed))
            matches.push_back(&known);
    }
    if (matches.size() == 1)
        return *matches.front();
    if (matches.empty())
        throw UsageError("unrecognized option '" + escapeShortened(argument) + "'");
    std::string message = "option '--" + escapeShortened(typed) + "' is ambiguous; possibilities:";
    for (const KnownOption* match : matches)
        message += " '--" + std::string(match->name) + "'";
    throw UsageError(message);
}

} // namespace detail

std::vector<GivenOption> parseOptions(std::span<const KnownOption> knownOptions,
                                      std::span<const std::string> arguments)
{
    std::vector<GivenOption> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            if (i + 1 < arguments.size())
                throw UsageError("extra operand '" + escapeShortened(arguments[i + 1]) + "'");
            break;
        }
        if (argument == "-h") {
            given.push_back({detail::resolve(knownOptions, "help", argument).name, std::nullopt});
            continue;
        }
        if (!argument.starts_with("--")) {
            if (argument.starts_with("-") && argument.size() > 1)
                throw UsageError("invalid option -- '" + escapeControls(argument.substr(1, 1)) +
                                 "'");
            throw UsageError("extra operand '" + escapeShortened(argument) + "'");
        }
        const auto equals = argument.find('=');
        const std::string_view typed = std::string_view(argument).substr(2, equals - 2);
        const KnownOption& known = detail::resolve(knownOptions, typed, argument);
        GivenOption option{known.name, std::nullopt};
        if (equals != std::string::npos) {
            if (!known.takesValue)
                throw UsageError("option '--" + std::string(known.name) +
                                 "' doesn't allow an argument");
            option.value = argument.substr(equals + 1);
        } else if (known.takesValue) {
            if (i + 1 >= arguments.size())
                throw UsageError("option '--" + std::string(known.name) + "' requires an argument");
            option.value = arguments[++i];
        }
        given.push_back(std::move(option));
    }
    return given;
}

} // namespace cli
