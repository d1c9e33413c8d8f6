#include "LocaleFormats.h"

#include "calc/NumberFormat.h"
#include "calc/OfferFigures.h"

#include <QRegularExpression>

namespace window {

namespace {

QString dateSeparator(const QString& shortDateFormat)
{
    bool quoted = false;
    for (const QChar c : shortDateFormat) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && c.isPunct())
            return c;
    }
    return QStringLiteral("/");
}

} // namespace

calc::FormatSettings formatSettingsFor(const QLocale& locale)
{
    calc::FormatSettings settings;
    settings.decimalSeparator = locale.decimalPoint().toStdString();
    settings.thousandSeparator = locale.groupSeparator().toStdString();
    settings.dateSeparator = dateSeparator(locale.dateFormat(QLocale::ShortFormat)).toStdString();
    return settings;
}

QString withCurrencySymbol(const QString& amount, const QLocale& locale)
{
    const QString symbol = locale.currencySymbol();
    if (symbol.isEmpty())
        return amount;
    const bool negative = amount.startsWith(u'-');
    // The locale's pattern around a single digit, signs and brackets included.
    constexpr int digit = 7;
    QString pattern = locale.toCurrencyString(negative ? -digit : digit, symbol);
    const qsizetype at = pattern.indexOf(locale.toString(digit));
    if (at < 0)
        return amount;
    return pattern.replace(at, 1, negative ? amount.mid(1) : amount);
}

QString datePickerFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Month names do not fit a date picker's width.
    if (format.contains(QStringLiteral("MMM"))) {
        const QString separator = dateSeparator(format);
        return QStringLiteral("dd") + separator + QStringLiteral("MM") + separator +
               QStringLiteral("yyyy");
    }
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return format;
}

QString moneyText(const calc::Money& amount, const calc::FormatSettings& settings)
{
    if (!amount)
        return QStringLiteral("\u2014");
    return moneyText(calc::unitsOf(*amount), settings);
}

QString moneyText(long double amount, const calc::FormatSettings& settings)
{
    return withCurrencySymbol(
        QString::fromStdString(calc::formatFloat(calc::picture::money, amount, settings)),
        QLocale());
}

QString countText(std::int64_t number, const calc::FormatSettings& settings)
{
    return QString::fromStdString(
        calc::figureText(calc::FigureKind::count, static_cast<long double>(number), settings));
}

QString rateText(long double percent, const calc::FormatSettings& settings)
{
    return QString::fromStdString(calc::figureText(calc::FigureKind::rate, percent, settings));
}

} // namespace window
