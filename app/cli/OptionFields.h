#pragma once

#include "calc/UserInterface.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The engine's user interface on a command line: the nine typed fields are
// option values, and a message names the option that was refused.
class OptionFields : public calc::UserInterface {
public:
    OptionFields();

    std::string fieldText(calc::InputField field) const override;
    void setFieldText(calc::InputField field, std::string_view text) override;
    void focusField(calc::InputField field) override;
    void showMessage(std::string_view text) override;

    // The option that messages about no field concern ("--report").
    void setTopic(std::string option) { topic_ = std::move(option); }

    // What the engine said, each message after the option it refused
    // ("--term: ADVISORY : ...") or the topic, with outside text escaped.
    std::vector<std::string> messages() const;

private:
    std::array<std::string, 9> texts_;
    std::vector<std::string> messages_;
    std::optional<calc::InputField> focused_;
    std::string topic_;
};

// "--amount" for the loan amount, ...
std::string_view optionName(calc::InputField field);

} // namespace cli
