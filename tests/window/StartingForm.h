#pragma once

#include "BoxRecorder.h"
#include "FormSteps.h"
#include "window/CalculatorWindow.h"

#include <QDate>
#include <QDateEdit>
#include <memory>

// What most window tests start from: a new calculator window whose loan
// starts on 15 August 2011, shown and active, with its message boxes
// recorded. False when the window did not become active.
inline bool openStartingForm(std::unique_ptr<BoxRecorder>& boxes,
                             std::unique_ptr<window::CalculatorWindow>& form)
{
    boxes = std::make_unique<BoxRecorder>();
    form = std::make_unique<window::CalculatorWindow>();
    child<QDateEdit>(*form, "startDatePicker")->setDate(QDate(2011, 8, 15));
    form->show();
    return QTest::qWaitForWindowActive(form.get());
}
