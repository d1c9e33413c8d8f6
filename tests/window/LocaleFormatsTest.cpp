/*
 * Checks that window::formatSettingsFor and window::datePickerFormat take their decimal, group and
 * date separators and the date picker pattern from a QLocale, and that window::withCurrencySymbol
 * puts the symbol before or after an already formatted amount as the locale does. Each test slot
 * reads, through QFETCH, the rows its _data slot adds.
 */
#include "window/LocaleFormats.h"

#include "DataRows.h"

#include <QTest>

class LocaleFormatsTest : public QObject {
    Q_OBJECT
private slots:
    void takesTheSeparatorsOfTheLocale_data()
    {
        // The columns must be declared before any row, and addRow's values follow this column
        // order.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("pickerFormat");
        addRow("en_US", QLocale(QLocale::English, QLocale::UnitedStates), ".", ",", "/",
               "M/d/yyyy");
        addRow("de_DE", QLocale(QLocale::German, QLocale::Germany), ",", ".", ".", "dd.MM.yyyy");
        addRow("nl_NL", QLocale(QLocale::Dutch, QLocale::Netherlands), ",", ".", "-", "dd-MM-yyyy");
        // The French group separator expected here is U+202F, a narrow no-break space, not an
        // ordinary space.
        addRow("fr_FR, narrow no-break space", QLocale(QLocale::French, QLocale::France), ",",
               QString(QChar(0x202F)), "/", "dd/MM/yyyy");
        addRow("C, month names in the short format", QLocale::c(), ".", ",", "/", "dd/MM/yyyy");
    }
    void takesTheSeparatorsOfTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, decimal);
        QFETCH(QString, group);
        QFETCH(QString, date);
        QFETCH(QString, pickerFormat);
        // The separators come back as std::string, so they are converted to QString before
        // comparing.
        const calc::FormatSettings settings = window::formatSettingsFor(locale);
        QCOMPARE(QString::fromStdString(settings.decimalSeparator), decimal);
        QCOMPARE(QString::fromStdString(settings.thousandSeparator), group);
        QCOMPARE(QString::fromStdString(settings.dateSeparator), date);
        QCOMPARE(window::datePickerFormat(locale), pickerFormat);
    }

    void putsTheCurrencySymbolWhereTheLocaleDoes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("shown");
        // U+00A0, a no-break space, separates amount and symbol in the es_ES and nl_NL rows.
        const QString space(QChar(0xA0));
        addRow("en_US", QLocale(QLocale::English, QLocale::UnitedStates), "1,234.56", "$1,234.56");
        // The minus sign is dropped and the symbol and amount are wrapped in brackets.
        addRow("en_US, negative in brackets", QLocale(QLocale::English, QLocale::UnitedStates),
               "-5.00", "($5.00)");
        addRow("es_ES, after", QLocale(QLocale::Spanish, QLocale::Spain), "1.234,56",
               "1.234,56" + space + "€");
        addRow("es_ES, negative", QLocale(QLocale::Spanish, QLocale::Spain), "-0,01",
               "-0,01" + space + "€");
        addRow("nl_NL, before", QLocale(QLocale::Dutch, QLocale::Netherlands), "17,00",
               "€" + space + "17,00");
        // The C locale adds no symbol, so the amount comes back unchanged.
        addRow("C, no symbol", QLocale::c(), "1,234.56", "1,234.56");
    }
    void putsTheCurrencySymbolWhereTheLocaleDoes()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, amount);
        QFETCH(QString, shown);
        QCOMPARE(window::withCurrencySymbol(amount, locale), shown);
    }
};

// No QApplication is created, since these functions need only QLocale.
QTEST_APPLESS_MAIN(LocaleFormatsTest)
#include "LocaleFormatsTest.moc"
