#include "AmortizeOptions.h"

#include "OptionParser.h"
#include "SamePath.h"
#include "TerminalText.h"
#include "UsageError.h"
#include "calc/LoanFields.h"

#include <ctime>
#include <set>

namespace cli {

namespace {

// The options beside the loan's fields, in --help's order.
constexpr KnownOption otherOptions[] = {
    {"load", true},     {"summary", false}, {"json", false}, {"deal", false},
    {"yearly", false},  {"afford", true},   {"batch", true}, {"xlsx", true},
    {"report", true},   {"template", true}, {"paper", true}, {"landscape", false},
    {"compare", false}, {"csv", false},     {"help", false}, {"version", false},
};

// The loan's options, from its table of fields, then the others.
std::vector<KnownOption> knownOptions()
{
    std::vector<KnownOption> known;
    for (const calc::LoanFieldRow& row : calc::loanFields())
        known.push_back({row.option.name, !row.option.isSwitch()});
    known.insert(known.end(), std::begin(otherOptions), std::end(otherOptions));
    return known;
}

void apply(const GivenOption& option, AmortizeOptions& options, const calc::Date& today)
{
    const std::string_view name = option.name;
    if (isLoanOption(name))
        applyLoanOption(name, option.value, options.loan);
    else if (name == "load") {
        options.loan = loanOfFile(*option.value, today);
        options.loadPaths.push_back(*option.value);
    } else if (name == "paper")
        options.paper = option.value;
    else if (name == "landscape")
        options.landscape = true;
    else if (name == "summary")
        options.summary = true;
    else if (name == "json")
        options.json = true;
    else if (name == "deal")
        options.deal = true;
    else if (name == "yearly")
        options.yearly = true;
    else if (name == "afford")
        options.budget = option.value;
    else if (name == "batch")
        options.batchPath = option.value;
    else if (name == "xlsx")
        options.workbookPath = option.value;
    else if (name == "report")
        options.reportPath = option.value;
    else if (name == "template")
        options.templatePath = option.value;
    else if (name == "compare")
        options.compare = true;
    else if (name == "csv")
        options.csv = true;
    else if (name == "help")
        options.help = true;
    else if (name == "version")
        options.version = true;
}

// Options that each decide what the command writes, so that one of them
// would be dropped.
constexpr std::pair<std::string_view, std::string_view> exclusivePairs[] = {
    {"summary", "json"},    {"summary", "deal"},  {"summary", "yearly"}, {"json", "deal"},
    {"json", "yearly"},     {"deal", "yearly"},   {"summary", "report"}, {"json", "report"},
    {"deal", "report"},     {"yearly", "report"}, {"afford", "summary"}, {"afford", "deal"},
    {"afford", "yearly"},   {"afford", "xlsx"},   {"afford", "report"},  {"batch", "summary"},
    {"batch", "deal"},      {"batch", "yearly"},  {"batch", "afford"},   {"batch", "xlsx"},
    {"batch", "report"},    {"compare", "load"},  {"compare", "batch"},  {"compare", "afford"},
    {"compare", "summary"}, {"compare", "deal"},  {"compare", "yearly"}, {"compare", "xlsx"},
    {"compare", "report"},  {"csv", "json"},
};

// --compare reads its files after the options, up to a thousand of them.
void checkComparedFiles(const AmortizeOptions& options)
{
    if (!options.compare) {
        if (options.csv)
            throw UsageError("--csv needs --compare");
        return;
    }
    if (options.compareFiles.empty())
        throw UsageError("--compare needs the loan files to compare");
    if (options.compareFiles.size() > mostComparedFiles)
        throw UsageError("--compare takes at most " + std::to_string(mostComparedFiles) + " files");
}

void checkCombinations(const AmortizeOptions& options, const std::set<std::string_view>& given)
{
    checkComparedFiles(options);
    for (const std::string_view reportOnly : {"template", "paper", "landscape"})
        if (given.contains(reportOnly) && !options.reportPath)
            throw UsageError("--" + std::string(reportOnly) + " needs --report");
    for (const auto& [first, second] : exclusivePairs)
        if (given.contains(first) && given.contains(second))
            throw UsageError("--" + std::string(first) + " and --" + std::string(second) +
                             " cannot be used together");
    if (options.workbookPath && options.reportPath &&
        samePath(*options.workbookPath, *options.reportPath))
        throw UsageError("--xlsx and --report name the same file");
    if (options.workbookPath == "-")
        for (const std::string_view printout : {"summary", "json", "deal", "yearly"})
            if (given.contains(printout))
                throw UsageError("--xlsx - and --" + std::string(printout) +
                                 " both write to standard output");
}

} // namespace

AmortizeOptions parseAmortizeOptions(std::span<const std::string> arguments,
                                     const calc::Date& today)
{
    AmortizeOptions options(defaultLoan(today));
    std::set<std::string_view> given;
    for (const GivenOption& option :
         parseOptions(knownOptions(), arguments, &options.compareFiles)) {
        apply(option, options, today);
        given.insert(option.name);
    }
    if (!options.compare && !options.compareFiles.empty())
        throw extraOperand(options.compareFiles.front());
    if (!options.help && !options.version)
        checkCombinations(options, given);
    return options;
}

calc::Date today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace cli
