#include "Translators.h"

#include "shipped/ShippedFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

namespace translations {

namespace {

// A language in the form translation files are named by: "es_ES".
QString fileLanguage(QString language)
{
    return language.replace(u'-', u'_');
}

// English is what the texts are written in; "C" and "POSIX" ask for the
// program's own texts as well.
bool isUntranslated(const QString& language)
{
    const QLocale::Language kind = QLocale(language).language();
    return kind == QLocale::English || kind == QLocale::C;
}

// Whatever else shows texts in the user's language (the user guide) follows
// the window's.
QString& installedLanguage()
{
    static QString language;
    return language;
}

} // namespace

QString shippedFolder()
{
    return QFile::decodeName(
        (shipped::ShippedFiles::running().dataFolder() / "translations").c_str());
}

Translators::Translators(const QStringList& languages, const QString& folder,
                         const QString& qtFolder)
{
    for (const QString& language : languages) {
        if (isUntranslated(language))
            return;
        // A regional language ("es_MX") falls back on the language ("es").
        if (calvorin_.load(QStringLiteral("calvorin_") + fileLanguage(language), folder)) {
            language_ = calvorin_.language();
            // Qt's own may be missing; the window is translated all the same.
            (void)qt_.load(QStringLiteral("qtbase_") + fileLanguage(language), qtFolder);
            return;
        }
    }
}

Translators::Translators()
    : Translators(QLocale::system().uiLanguages(), shippedFolder(),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))
{}

Translators::~Translators()
{
    if (installed_)
        installedLanguage().clear();
}

void Translators::install()
{
    if (!calvorin_.isEmpty())
        QCoreApplication::installTranslator(&calvorin_);
    if (!qt_.isEmpty())
        QCoreApplication::installTranslator(&qt_);
    installed_ = true;
    installedLanguage() = language_;
}

QString Translators::languageInForce()
{
    return installedLanguage();
}

} // namespace translations
