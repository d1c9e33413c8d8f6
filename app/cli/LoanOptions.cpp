#include "LoanOptions.h"

#include "TerminalText.h"
#include "UsageError.h"
#include "calc/LoanFile.h"
#include "calc/NumberReader.h"

#include <algorithm>
#include <array>

namespace cli {

namespace detail {

constexpr std::string_view loanOptionNames[] = {
    "amount",        "rate",         "term",        "years",      "start",
    "extra-monthly", "extra-yearly", "extra-month", "extra-once", "extra-once-date",
    "down",          "trade-in",     "tax",
};

using calc::InputField;

constexpr std::array fieldOptions = {
    InputField::loanAmount,   InputField::interestRate, InputField::term,
    InputField::extraMonthly, InputField::extraYearly,  InputField::extraOnce,
    InputField::downPayment,  InputField::tradeIn,      InputField::salesTax,
};

std::optional<InputField> fieldOf(std::string_view name)
{
    for (const InputField field : fieldOptions)
        if (optionName(field).substr(2) == name)
            return field;
    return std::nullopt;
}

ValueError refusal(std::string_view name, std::string_view what, std::string_view value)
{
    return ValueError("--" + std::string(name) + ": " + std::string(what) + ": " +
                      escapeShortened(value));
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

calc::Date dateValue(std::string_view name, const std::string& value)
{
    const auto date = parseDate(value);
    if (!date)
        throw refusal(name, "not a date (YYYY-MM-DD)", value);
    return *date;
}

int monthValue(std::string_view name, const std::string& value)
{
    std::int32_t month = 0;
    if (!calc::tryStrToInt(value, month) || month < 1 || month > 12)
        throw refusal(name, "not a month from 1 to 12", value);
    return month;
}

calc::TermUnit termUnit(std::string_view name, const std::optional<std::string>& value)
{
    if (!value)
        return calc::TermUnit::years;
    for (const std::string_view yes : {"1", "yes", "true"})
        if (*value == yes)
            return calc::TermUnit::years;
    for (const std::string_view no : {"0", "no", "false"})
        if (*value == no)
            return calc::TermUnit::months;
    throw refusal(name, "not 1 or 0, yes or no", *value);
}

} // namespace detail

LoanOptions defaultLoan(const calc::Date& today)
{
    LoanOptions loan;
    loan.choices.start = loan.choices.extraOnceDate = today;
    return loan;
}

LoanOptions loanOfFile(const std::string& path, const calc::Date& today)
{
    const auto read = calc::LoanFile::read(path);
    if (const auto* error = std::get_if<calc::LoanFileError>(&read))
        throw ValueError("--load: " + escapeControls(path) + ": " +
                         escapeControls(error->message()));
    const auto& file = std::get<calc::LoanFile>(read);
    LoanOptions loan = defaultLoan(today);
    for (const calc::InputField field : detail::fieldOptions)
        if (const auto& number = file.number(field))
            loan.fields.setFieldText(field, *number);
    calc::LoanChoices& choices = loan.choices;
    choices.termUnit = file.termUnit.value_or(choices.termUnit);
    choices.extraMonth = file.extraMonth.value_or(choices.extraMonth);
    choices.start = file.start.value_or(choices.start);
    choices.extraOnceDate = file.extraOnceDate.value_or(choices.extraOnceDate);
    return loan;
}

bool isLoanOption(std::string_view name)
{
    return std::ranges::find(detail::loanOptionNames, name) != std::end(detail::loanOptionNames);
}

void applyLoanOption(std::string_view name, const std::optional<std::string>& value,
                     LoanOptions& loan)
{
    calc::LoanChoices& choices = loan.choices;
    if (const auto field = detail::fieldOf(name))
        loan.fields.setFieldText(*field, *value);
    else if (name == "years")
        choices.termUnit = detail::termUnit(name, value);
    else if (name == "start")
        choices.start = detail::dateValue(name, *value);
    else if (name == "extra-once-date")
        choices.extraOnceDate = detail::dateValue(name, *value);
    else if (name == "extra-month")
        choices.extraMonth = detail::monthValue(name, *value);
}

} // namespace cli
