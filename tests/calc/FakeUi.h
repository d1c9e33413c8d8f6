#pragma once

#include "calc/LoanFields.h"
#include "calc/UserInterface.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// A user interface that records what the engine does to it. Its fields start
// at the table's defaults, with both dates on 15 August 2011.
class FakeUi : public calc::UserInterface {
public:
    FakeUi()
    {
        for (const calc::LoanFieldRow& row : calc::loanFields())
            texts[row.field] = calc::defaultText(row, {2011, 8, 15});
    }

    std::map<calc::LoanField, std::string> texts;
    std::vector<std::string> messages;
    std::optional<calc::LoanField> focused;

    std::string fieldText(calc::LoanField field) const override { return texts.at(field); }
    void setFieldText(calc::LoanField field, std::string_view text) override
    {
        texts[field] = std::string(text);
    }
    void focusField(calc::LoanField field) override { focused = field; }
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
};
