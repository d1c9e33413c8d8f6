#pragma once

#include "calc/UserInterface.h"

#include <string>
#include <vector>

// A user interface that keeps the messages it is asked to show.
class RecordingUi : public calc::UserInterface {
public:
    std::vector<std::string> messages;

    std::string fieldText(calc::InputField) const override { return "0"; }
    void setFieldText(calc::InputField, std::string_view) override {}
    void focusField(calc::InputField) override {}
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
};
