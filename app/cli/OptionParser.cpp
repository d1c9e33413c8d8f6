#include "OptionParser.h"

#include "TerminalText.h"
#include "UsageError.h"

#include <algorithm>
#include <getopt.h>
#include <utility>

namespace cli {

namespace {

// getopt_long returns an option's place in the list after this, clear of
// every short option's letter.
constexpr int firstLongOption = 0x100;

// What getopt_long returns for an operand when the options string begins
// with "-".
constexpr int operandCode = 1;

// glibc reports a long option that is unknown and one that is ambiguous
// alike: tell them apart, naming the possibilities in the list's order.
UsageError unknownOption(std::span<const KnownOption> knownOptions, std::string_view argument)
{
    const std::string_view word = argument.substr(2);
    const std::string_view typed = word.substr(0, word.find('='));
    std::vector<std::string_view> matches;
    for (const KnownOption& known : knownOptions)
        if (!typed.empty() && known.name.starts_with(typed))
            matches.push_back(known.name);
    if (matches.size() < 2)
        return UsageError("unrecognized option '" + escapeShortened(argument) + "'");
    std::string message = "option '--" + escapeShortened(typed) + "' is ambiguous; possibilities:";
    for (const std::string_view match : matches)
        message += " '--" + std::string(match) + "'";
    return UsageError(message);
}

// The known options as getopt_long takes them, ended by a null one.
class LongOptions {
public:
    explicit LongOptions(std::span<const KnownOption> knownOptions)
    {
        for (const KnownOption& known : knownOptions)
            names_.emplace_back(known.name);
        for (std::size_t i = 0; i < names_.size(); ++i)
            options_.push_back({names_[i].c_str(),
                                knownOptions[i].takesValue ? required_argument : no_argument,
                                nullptr, firstLongOption + static_cast<int>(i)});
        options_.push_back({});
    }

    const option* data() const { return options_.data(); }

private:
    std::vector<std::string> names_;
    std::vector<option> options_;
};

} // namespace

UsageError extraOperand(std::string_view operand)
{
    return UsageError("extra operand '" + escapeShortened(operand) + "'");
}

std::vector<GivenOption> parseOptions(std::span<const KnownOption> knownOptions,
                                      std::span<const std::string> arguments,
                                      std::vector<std::string>* operands)
{
    const LongOptions longOptions(knownOptions);
    const auto help = std::ranges::find(knownOptions, "help", &KnownOption::name);
    std::vector<std::string> words{"amortize"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());
    const auto nameAt = [&](int value) {
        return std::string(knownOptions[static_cast<std::size_t>(value - firstLongOption)].name);
    };

    std::vector<GivenOption> given;
    std::vector<std::string> operandsGiven;
    // "-": each operand comes back in its place among the options, whatever
    // POSIXLY_CORRECT says, until "--" ends them; ":": a missing value is
    // told apart. Zero starts glibc's parser afresh.
    optind = 0;
    opterr = 0;
    for (int c; (c = getopt_long(argc, argv.data(), "-:h", longOptions.data(), nullptr)) != -1;) {
        if (c == operandCode) {
            if (!operands)
                throw extraOperand(optarg);
            operandsGiven.emplace_back(optarg);
        } else if (c == 'h' && help != knownOptions.end()) {
            given.push_back({help->name, std::nullopt});
        } else if (c == ':') {
            throw UsageError("option '--" + nameAt(optopt) + "' requires an argument");
        } else if (c == '?' && optopt >= firstLongOption) {
            throw UsageError("option '--" + nameAt(optopt) + "' doesn't allow an argument");
        } else if (c == '?' && optopt != 0) {
            throw UsageError("invalid option -- '" +
                             escapeControls(std::string(1, static_cast<char>(optopt))) + "'");
        } else if (c == '?' || c < firstLongOption) {
            throw unknownOption(knownOptions, argv[optind - 1]);
        } else {
            given.push_back({knownOptions[static_cast<std::size_t>(c - firstLongOption)].name,
                             optarg ? std::optional<std::string>(optarg) : std::nullopt});
        }
    }
    if (optind < argc && !operands)
        throw extraOperand(argv[optind]);
    if (operands) {
        operandsGiven.insert(operandsGiven.end(), argv.begin() + optind, argv.begin() + argc);
        *operands = std::move(operandsGiven);
    }
    return given;
}

} // namespace cli
