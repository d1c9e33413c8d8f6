#pragma once

#include "calc/FormatSettings.h"

#include <QLocale>
#include <QString>

namespace window {

// The separators of a locale: its decimal point, its group separator, and
// the date separator of its short date format ("/" when that format has no
// punctuation between its fields).
calc::FormatSettings formatSettingsFor(const QLocale& locale);

// The locale's short date format, with the year always in four digits and
// the month always in digits.
QString datePickerFormat(const QLocale& locale);

} // namespace window
