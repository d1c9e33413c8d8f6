#pragma once

#include "calc/UserInterface.h"

#include <string>
#include <vector>

// A user interface that keeps the messages it is asked to show.
class RecordingUi : public calc::UserInterface {
public:
    std::vector<std::string> messages;

    std::string fieldText(calc::LoanField) const override { return "0"; }
    void setFieldText(calc::LoanField, std::string_view) override {}
    void focusField(calc::LoanField) override {}
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
};
