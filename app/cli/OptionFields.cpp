#include "OptionFields.h"

#include "TerminalText.h"

namespace cli {

namespace {

std::size_t indexOf(calc::InputField field)
{
    return static_cast<std::size_t>(field);
}

} // namespace

std::string_view optionName(calc::InputField field)
{
    using calc::InputField;
    switch (field) {
    case InputField::loanAmount:
        return "--amount";
    case InputField::interestRate:
        return "--rate";
    case InputField::term:
        return "--term";
    case InputField::extraMonthly:
        return "--extra-monthly";
    case InputField::extraYearly:
        return "--extra-yearly";
    case InputField::extraOnce:
        return "--extra-once";
    case InputField::downPayment:
        return "--down";
    case InputField::tradeIn:
        return "--trade-in";
    case InputField::salesTax:
        return "--tax";
    }
    return {};
}

OptionFields::OptionFields()
{
    texts_.fill("0");
    setFieldText(calc::InputField::loanAmount, "10000");
    setFieldText(calc::InputField::interestRate, "6");
    setFieldText(calc::InputField::term, "45");
}

std::string OptionFields::fieldText(calc::InputField field) const
{
    return texts_[indexOf(field)];
}

void OptionFields::setFieldText(calc::InputField field, std::string_view text)
{
    // A new string: GCC 12 warns of an overlap that cannot happen in assign().
    texts_[indexOf(field)] = std::string(text);
}

void OptionFields::focusField(calc::InputField field)
{
    focused_ = field;
}

void OptionFields::showMessage(std::string_view text)
{
    messages_.emplace_back(text);
}

// The field is focused after its message is shown.
std::vector<std::string> OptionFields::messages() const
{
    std::vector<std::string> result;
    for (const auto& message : messages_) {
        std::string line = focused_ ? std::string(optionName(*focused_)) : topic_;
        if (!line.empty())
            line += ": ";
        result.push_back(line + escapeControls(message));
    }
    return result;
}

} // namespace cli
