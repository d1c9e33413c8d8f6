#include "window/LocaleFormats.h"

#include "DataRows.h"

#include <QTest>

class LocaleFormatsTest : public QObject {
    Q_OBJECT
private slots:
    void takesTheSeparatorsOfTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("pickerFormat");
        addRow("en_US", QLocale(QLocale::English, QLocale::UnitedStates), ".", ",", "/",
               "M/d/yyyy");
        addRow("de_DE", QLocale(QLocale::German, QLocale::Germany), ",", ".", ".", "dd.MM.yyyy");
        addRow("nl_NL", QLocale(QLocale::Dutch, QLocale::Netherlands), ",", ".", "-", "dd-MM-yyyy");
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
        const calc::FormatSettings settings = window::formatSettingsFor(locale);
        QCOMPARE(QString::fromStdString(settings.decimalSeparator), decimal);
        QCOMPARE(QString::fromStdString(settings.thousandSeparator), group);
        QCOMPARE(QString::fromStdString(settings.dateSeparator), date);
        QCOMPARE(window::datePickerFormat(locale), pickerFormat);
    }
};

QTEST_APPLESS_MAIN(LocaleFormatsTest)
#include "LocaleFormatsTest.moc"
