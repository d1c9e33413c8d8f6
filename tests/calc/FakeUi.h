#pragma once

#include "calc/UserInterface.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// A user interface that records what the engine does to it.
class FakeUi : public calc::UserInterface {
public:
    std::map<calc::InputField, std::string> texts = {
        {calc::InputField::loanAmount, "10000"}, {calc::InputField::interestRate, "6"},
        {calc::InputField::term, "45"},          {calc::InputField::extraMonthly, "0"},
        {calc::InputField::extraYearly, "0"},    {calc::InputField::extraOnce, "0"},
        {calc::InputField::downPayment, "0"},    {calc::InputField::tradeIn, "0"},
        {calc::InputField::salesTax, "0"},
    };
    std::vector<std::string> messages;
    std::optional<calc::InputField> focused;

    std::string fieldText(calc::InputField field) const override { return texts.at(field); }
    void setFieldText(calc::InputField field, std::string_view text) override
    {
        texts[field] = std::string(text);
    }
    void focusField(calc::InputField field) override { focused = field; }
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
};
