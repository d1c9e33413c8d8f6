#pragma once

#include "calc/Cents.h"
#include "calc/FormatSettings.h"

#include <QLocale>
#include <QString>
#include <cstdint>

namespace window {

// The separators of a locale: its decimal point, its group separator, and
// the date separator of its short date format ("/" when that format has no
// punctuation between its fields).
calc::FormatSettings formatSettingsFor(const QLocale& locale);

// An amount as the window formats it ("1,234.56", "-5.00"), with the
// locale's currency symbol where the locale puts it ("$1,234.56",
// "1.234,56 €", "($5.00)"); as it is for a locale without a symbol.
QString withCurrencySymbol(const QString& amount, const QLocale& locale);

// An amount in cents as the window shows money: with the separators of
// `settings` and the currency symbol of the default locale; "—" for one
// whose cents cannot be exact.
QString moneyText(const calc::Money& amount, const calc::FormatSettings& settings);
// The same of an amount computed to more than cents.
QString moneyText(long double amount, const calc::FormatSettings& settings);

// A whole number as the window shows a count ("1,200").
QString countText(std::int64_t number, const calc::FormatSettings& settings);
// A rate in percent to thousandths, as the contract's box states its APR
// ("6.742%").
QString rateText(long double percent, const calc::FormatSettings& settings);

// The locale's short date format, with the year always in four digits and
// the month always in digits.
QString datePickerFormat(const QLocale& locale);

} // namespace window
