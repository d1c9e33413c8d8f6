#include "InputChecks.h"

#include "Messages.h"
#include "NumberReader.h"

namespace calc {

std::string_view stripControls(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.remove_suffix(1);
    return text;
}

namespace {

void refuse(UserInterface& ui, InputField field, std::string_view message)
{
    ui.showMessage(message);
    ui.setFieldText(field, "0");
    ui.focusField(field);
}

} // namespace

bool checkFloatInput(UserInterface& ui, InputField field, const FormatSettings& settings,
                     long double& value)
{
    const std::string text = ui.fieldText(field);
    if (tryStrToFloat(stripControls(text), settings, value))
        return true;
    refuse(ui, field, message::notNumeric);
    return false;
}

bool checkIntInput(UserInterface& ui, InputField field, std::int32_t& value)
{
    const std::string text = ui.fieldText(field);
    if (tryStrToInt(stripControls(text), value))
        return true;
    refuse(ui, field, message::notNumeric);
    return false;
}

void checkTermOnExit(UserInterface& ui)
{
    std::int32_t term = 0;
    if (!tryStrToInt(ui.fieldText(InputField::term), term))
        refuse(ui, InputField::term, message::termNotNumeric);
}

void checkTermOnListChange(UserInterface& ui, const FormatSettings& settings)
{
    long double term = 0;
    if (!tryStrToFloat(ui.fieldText(InputField::term), settings, term))
        refuse(ui, InputField::term, message::termNotNumeric);
}

} // namespace calc
