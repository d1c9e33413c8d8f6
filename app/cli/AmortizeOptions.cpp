#include "AmortizeOptions.h"

#include "OptionParser.h"
#include "SamePath.h"
#include "TerminalText.h"
#include "UsageError.h"
#include "calc/NumberReader.h"

#include <array>
#include <ctime>
#include <set>

namespace cli {

namespace detail {

using calc::InputField;

constexpr std::array fieldOptions = {
    InputField::loanAmount,   InputField::interestRate, InputField::term,
    InputField::extraMonthly, InputField::extraYearly,  InputField::extraOnce,
    InputField::downPayment,  InputField::tradeIn,      InputField::salesTax,
};

constexpr OptionSpec optionSpecs[] = {
    {"amount", true},       {"rate", true},
    {"term", true},         {"years", false},
    {"start", true},        {"extra-monthly", true},
    {"extra-yearly", true}, {"extra-month", true},
    {"extra-once", true},   {"extra-once-date", true},
    {"down", true},         {"trade-in", true},
    {"tax", true},          {"summary", false},
    {"json", false},        {"yearly", false},
    {"afford", true},       {"batch", true},
    {"xlsx", true},         {"report", true},
    {"template", true},     {"help", false},
    {"version", false},
};

std::optional<InputField> fieldOf(std::string_view name)
{
    for (const InputField field : fieldOptions)
        if (optionName(field).substr(2) == name)
            return field;
    return std::nullopt;
}

std::optional<calc::Date> parseDate(std::string_view text)
{
    std::int32_t parts[3] = {};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const auto end = i < 2 ? text.find('-', start) : text.size();
        if (end == std::string_view::npos || end == start || text[start] < '0' ||
            text[start] > '9' || !calc::tryStrToInt(text.substr(start, end - start), parts[i]))
            return std::nullopt;
        start = end + 1;
    }
    const calc::Date date{parts[0], parts[1], parts[2]};
    if (!calc::isValidDate(date))
        return std::nullopt;
    return date;
}

calc::Date dateValue(const GivenOption& option)
{
    const auto date = parseDate(*option.value);
    if (!date)
        throw ValueError("--" + std::string(option.name) +
                         ": not a date (YYYY-MM-DD): " + escapeControls(*option.value));
    return *date;
}

int monthValue(const GivenOption& option)
{
    std::int32_t month = 0;
    if (!calc::tryStrToInt(*option.value, month) || month < 1 || month > 12)
        throw ValueError("--" + std::string(option.name) +
                         ": not a month from 1 to 12: " + escapeControls(*option.value));
    return month - 1;
}

void apply(const GivenOption& option, AmortizeOptions& options)
{
    const std::string_view name = option.name;
    if (const auto field = fieldOf(name))
        options.fields.set(*field, *option.value);
    else if (name == "years")
        options.choices.termType = calc::TermType::perYear;
    else if (name == "start")
        options.choices.dateStart = dateValue(option);
    else if (name == "extra-once-date")
        options.choices.dateSpec = dateValue(option);
    else if (name == "extra-month")
        options.choices.monthPay = monthValue(option);
    else if (name == "summary")
        options.summary = true;
    else if (name == "json")
        options.json = true;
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
    else if (name == "help")
        options.help = true;
    else if (name == "version")
        options.version = true;
}

// Options that each decide what the command writes, so that one of them
// would be dropped.
constexpr std::pair<std::string_view, std::string_view> exclusivePairs[] = {
    {"summary", "json"}, {"summary", "yearly"}, {"json", "yearly"},    {"summary", "report"},
    {"json", "report"},  {"yearly", "report"},  {"afford", "summary"}, {"afford", "yearly"},
    {"afford", "xlsx"},  {"afford", "report"},  {"batch", "summary"},  {"batch", "yearly"},
    {"batch", "afford"}, {"batch", "xlsx"},     {"batch", "report"},
};

void checkCombinations(const AmortizeOptions& options, const std::set<std::string_view>& given)
{
    if (options.templatePath && !options.reportPath)
        throw UsageError("--template needs --report");
    for (const auto& [first, second] : exclusivePairs)
        if (given.contains(first) && given.contains(second))
            throw UsageError("--" + std::string(first) + " and --" + std::string(second) +
                             " cannot be used together");
    if (options.workbookPath && options.reportPath &&
        samePath(*options.workbookPath, *options.reportPath))
        throw UsageError("--xlsx and --report name the same file");
}

} // namespace detail

AmortizeOptions parseAmortizeOptions(std::span<const std::string> arguments,
                                     const calc::Date& today)
{
    AmortizeOptions options;
    options.choices.dateStart = options.choices.dateSpec = today;
    std::set<std::string_view> given;
    for (const GivenOption& option : parseOptions(detail::optionSpecs, arguments)) {
        detail::apply(option, options);
        given.insert(option.name);
    }
    if (!options.help && !options.version)
        detail::checkCombinations(options, given);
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
