#include "LoanOptions.h"

#include "TerminalText.h"
#include "UsageError.h"
#include "calc/LoanFields.h"
#include "calc/LoanFile.h"
#include "calc/NumberReader.h"

#include <algorithm>
#include <cctype>

namespace cli {

namespace {

using calc::FieldKind;
using calc::LoanFieldRow;

ValueError refusal(const LoanFieldRow& row, std::string_view what, std::string_view value)
{
    return ValueError("--" + std::string(row.option.name) + ": " + std::string(what) + ": " +
                      escapeShortened(value));
}

// A date as an option gives it: the three numbers need no leading zeros.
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

std::string dateText(const LoanFieldRow& row, const std::string& value)
{
    const auto date = parseDate(value);
    if (!date)
        throw refusal(row, "not a date (YYYY-MM-DD)", value);
    return calc::isoDateText(*date);
}

std::string monthText(const LoanFieldRow& row, const std::string& value)
{
    std::int32_t month = 0;
    if (!calc::tryStrToInt(value, month) || month < 1 || month > 12)
        throw refusal(row, "not a month from 1 to 12", value);
    return std::to_string(month);
}

bool sameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view switchText(const LoanFieldRow& row, const std::optional<std::string>& value)
{
    if (!value)
        return calc::switchText(row, true);
    for (const std::string_view yes : {"1", "yes", "true"})
        if (sameLetters(*value, yes))
            return calc::switchText(row, true);
    for (const std::string_view no : {"0", "no", "false"})
        if (sameLetters(*value, no))
            return calc::switchText(row, false);
    throw refusal(row, "not 1 or 0, yes or no", *value);
}

std::string choiceText(const LoanFieldRow& row, const std::string& value)
{
    if (std::ranges::find(row.values, value) != row.values.end())
        return value;
    std::string what = "not ";
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        if (i > 0)
            what += i + 1 == row.values.size() ? " or " : ", ";
        what += row.values[i];
    }
    throw refusal(row, what, value);
}

// A field's text as an option gives it. A typed number is kept as given:
// the computation reads it, and refuses it with its own message.
std::string optionText(const LoanFieldRow& row, const std::optional<std::string>& value)
{
    if (row.option.isSwitch())
        return std::string(switchText(row, value));
    switch (row.kind) {
    case FieldKind::date:
        return dateText(row, *value);
    case FieldKind::month:
        return monthText(row, *value);
    case FieldKind::choice:
        return choiceText(row, *value);
    default:
        return *value;
    }
}

} // namespace

LoanOptions defaultLoan(const calc::Date& today)
{
    return LoanOptions{OptionFields(today)};
}

LoanOptions loanOfFile(const std::string& path, const calc::Date& today)
{
    const auto read = calc::LoanFile::read(path);
    if (const auto* error = std::get_if<calc::LoanFileError>(&read))
        throw ValueError("--load: " + escapeControls(path) + ": " +
                         escapeControls(error->message()));
    const auto& file = std::get<calc::LoanFile>(read);
    LoanOptions loan = defaultLoan(today);
    for (const LoanFieldRow& row : calc::loanFields()) {
        if (const auto& text = file.value(row.field)) {
            loan.fields.setFieldText(row.field, *text);
            loan.fields.setOrigin(row.field, "--load: " + escapeControls(path) + ": \"" +
                                                 std::string(row.key) + "\"");
        }
    }
    return loan;
}

bool isLoanOption(std::string_view name)
{
    return calc::fieldWithOption(name) != nullptr;
}

void applyLoanOption(std::string_view name, const std::optional<std::string>& value,
                     LoanOptions& loan)
{
    const LoanFieldRow* row = calc::fieldWithOption(name);
    if (!row)
        return;
    loan.fields.setFieldText(row->field, optionText(*row, value));
    loan.fields.setOrigin(row->field, "--" + std::string(name));
}

std::optional<calc::ComputedLoan> computeLoan(LoanOptions& loan)
{
    return calc::readAndCompute(loan.fields, calc::FormatSettings{});
}

std::string failureMessage(const LoanOptions& loan, const calc::ComputeFailure& failure,
                           const calc::LoanInputs& inputs, const calc::LoanComputation& compute,
                           std::string_view topic)
{
    const auto cause = calc::faultCause(inputs, failure, compute);
    return (cause ? loan.fields.origin(*cause) : std::string(topic)) + ": " + failure.message;
}

} // namespace cli
