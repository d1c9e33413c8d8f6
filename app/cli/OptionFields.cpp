#include "OptionFields.h"

#include "TerminalText.h"
#include "calc/LoanFields.h"

namespace cli {

namespace {

std::size_t indexOf(calc::LoanField field)
{
    return static_cast<std::size_t>(field);
}

} // namespace

OptionFields::OptionFields(const calc::Date& today)
{
    for (const calc::LoanFieldRow& row : calc::loanFields()) {
        texts_[indexOf(row.field)] = calc::defaultText(row, today);
        origins_[indexOf(row.field)] = "--" + std::string(row.option.name);
    }
}

std::string OptionFields::fieldText(calc::LoanField field) const
{
    return texts_[indexOf(field)];
}

void OptionFields::setFieldText(calc::LoanField field, std::string_view text)
{
    // A new string: GCC 12 warns of an overlap that cannot happen in assign().
    texts_[indexOf(field)] = std::string(text);
}

void OptionFields::focusField(calc::LoanField field)
{
    focused_ = field;
}

void OptionFields::showMessage(std::string_view text)
{
    messages_.emplace_back(text);
}

void OptionFields::showFieldMessage(std::string_view text, calc::LoanField field)
{
    focusField(field);
    showMessage(text);
}

void OptionFields::setOrigin(calc::LoanField field, std::string origin)
{
    origins_[indexOf(field)] = std::move(origin);
}

const std::string& OptionFields::origin(calc::LoanField field) const
{
    return origins_[indexOf(field)];
}

// The field is focused after its message is shown.
std::vector<std::string> OptionFields::messages() const
{
    std::vector<std::string> result;
    for (const auto& message : messages_) {
        std::string line = focused_ ? origins_[indexOf(*focused_)] : topic_;
        if (!line.empty())
            line += ": ";
        result.push_back(line + escapeControls(message));
    }
    return result;
}

} // namespace cli
