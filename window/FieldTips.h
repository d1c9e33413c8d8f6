#pragma once

#include "calc/LoanField.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace window {

// What each input of a loan is and how it enters the calculation, in one
// sentence: the control's tooltip, and what a screen reader says of it after
// its name.
class FieldTips {
    Q_DECLARE_TR_FUNCTIONS(window::FieldTips)

public:
    // The sentence of a field, in the window's language.
    static QString tip(calc::LoanField field);
    // Gives a field's control its sentence as its tooltip, wrapped to a
    // paragraph, and as its accessible description unless it has one
    // already.
    static void apply(QWidget& control, calc::LoanField field);
};

} // namespace window
