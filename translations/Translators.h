#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace translations {

// Where Calvorin's translations are: beside the programs in a build folder,
// with the programs' data when installed.
QString shippedFolder();

// Calvorin's and Qt's own translations (the standard dialogs' buttons) for the
// user's language. The texts are written in English, so English needs no
// translation; the language is the first of the user's that is English or
// that Calvorin is translated into, and English when none is.
class Translators {
public:
    // For the languages in the user's order of preference, as
    // QLocale::uiLanguages() gives them ("es-ES", "es", ...), with Calvorin's
    // translations in one folder and Qt's in another.
    Translators(const QStringList& languages, const QString& folder, const QString& qtFolder);
    // For the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), the
    // shipped translations and Qt's installed ones.
    Translators();
    ~Translators();

    Translators(const Translators&) = delete;
    Translators& operator=(const Translators&) = delete;

    // The language chosen, as its translation file names it ("es"); empty
    // for English.
    const QString& language() const { return language_; }

    // Puts both translations in force for the application, until the
    // Translators are destroyed.
    void install();

    // The language of the translations in force, as language() names it;
    // empty for English, when none is installed.
    static QString languageInForce();

private:
    QString language_;
    bool installed_ = false;
    QTranslator calvorin_;
    QTranslator qt_;
};

} // namespace translations
