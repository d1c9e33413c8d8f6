#pragma once

#include "calc/DateSerial.h"
#include "calc/UserInterface.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The engine's user interface on a command line: the loan's fields are
// option values, and a message names the option (or the loan file's key)
// whose value it concerns.
class OptionFields : public calc::UserInterface {
public:
    // Every field at its default, both dates today.
    explicit OptionFields(const calc::Date& today);

    std::string fieldText(calc::LoanField field) const override;
    void setFieldText(calc::LoanField field, std::string_view text) override;
    void focusField(calc::LoanField field) override;
    void showMessage(std::string_view text) override;
    // The field's origin begins the message.
    void showFieldMessage(std::string_view text, calc::LoanField field) override;

    // Where a field's text came from, as messages about it begin: its option
    // ("--term") unless this says otherwise.
    void setOrigin(calc::LoanField field, std::string origin);
    const std::string& origin(calc::LoanField field) const;
    // The option that messages about no field concern ("--report").
    void setTopic(std::string option) { topic_ = std::move(option); }

    // What the engine said, each message after the origin of the field it
    // refused ("--term: ADVISORY : ...") or the topic, with outside text
    // escaped.
    std::vector<std::string> messages() const;

private:
    std::array<std::string, calc::loanFieldCount> texts_;
    std::array<std::string, calc::loanFieldCount> origins_;
    std::vector<std::string> messages_;
    std::optional<calc::LoanField> focused_;
    std::string topic_;
};

} // namespace cli
