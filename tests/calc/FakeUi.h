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
        {calc::InputField::edtLoanAmt, "10000"},  {calc::InputField::edtInterest, "6"},
        {calc::InputField::edtTerm, "45"},        {calc::InputField::edtAddMPay, "0"},
        {calc::InputField::edtAddSpecMonth, "0"}, {calc::InputField::edtAddSpec, "0"},
        {calc::InputField::edtDownPay, "0"},      {calc::InputField::edtTradeIn, "0"},
        {calc::InputField::edtSalesTax, "0"},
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
