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

void resetAndFocus(UserInterface& ui, LoanField field)
{
    ui.setFieldText(field, "0");
    ui.focusField(field);
}

void refuse(UserInterface& ui, LoanField field, std::string_view message)
{
    ui.showMessage(message);
    resetAndFocus(ui, field);
}

} // namespace

void refuseFieldValue(UserInterface& ui, LoanField field, std::string_view message)
{
    ui.showFieldMessage(message, field);
    resetAndFocus(ui, field);
}

bool checkInput(UserInterface& ui, LoanField field,
                const std::function<bool(std::string_view text)>& reads)
{
    const std::string text = ui.fieldText(field);
    if (reads(stripControls(text)))
        return true;
    refuse(ui, field, message::notNumeric);
    return false;
}

bool checkFloatInput(UserInterface& ui, LoanField field, const FormatSettings& settings,
                     long double& value)
{
    return checkInput(ui, field,
                      [&](std::string_view text) { return tryStrToFloat(text, settings, value); });
}

bool checkIntInput(UserInterface& ui, LoanField field, std::int32_t& value)
{
    return checkInput(ui, field,
                      [&value](std::string_view text) { return tryStrToInt(text, value); });
}

void checkTermOnExit(UserInterface& ui)
{
    std::int32_t term = 0;
    if (!tryStrToInt(ui.fieldText(LoanField::term), term))
        refuse(ui, LoanField::term, message::termNotNumeric);
}

void checkTermOnListChange(UserInterface& ui, const FormatSettings& settings)
{
    long double term = 0;
    if (!tryStrToFloat(ui.fieldText(LoanField::term), settings, term))
        refuse(ui, LoanField::term, message::termNotNumeric);
}

} // namespace calc
