// The translations: complete, faithful to their source texts' arguments and
// accelerators, collected from every translated folder, and loaded for the
// user's language with Qt's own.
#include "calc/FloatError.h"
#include "calc/LoanFields.h"
#include "calc/Messages.h"
#include "calc/NumberFormat.h"
#include "translations/CalcTexts.h"
#include "translations/Translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <vector>

namespace {

const QString spanishSource = QStringLiteral(CALVORIN_SOURCE_DIR "/translations/calvorin_es.ts");
const QString builtFolder = QStringLiteral(CALVORIN_BIN_DIR "/translations");

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty

    friend bool operator==(const Message&, const Message&) = default;
};

std::ostream& operator<<(std::ostream& out, const Message& message)
{
    return out << message.context.toStdString() << ": \"" << message.source.toStdString()
               << "\" -> \"" << message.translation.toStdString() << "\"";
}

std::vector<Message> readMessages(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            messages.push_back({context, {}, {}, {}});
        } else if (name == u"source") {
            messages.back().source = xml.readElementText();
        } else if (name == u"translation") {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The %1-style arguments in order of number: a translation may move them.
QStringList arguments(const QString& text)
{
    static const QRegularExpression argument(QStringLiteral("%L?\\d{1,2}"));
    QStringList found;
    for (const auto& match : argument.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The letters marked as accelerators ("&Save"); "&&" is an ampersand.
QString accelerators(const QString& text)
{
    QString marked;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&' && !text[i + 1].isSpace())
            marked += text[i + 1];
        ++i;
    }
    return marked;
}

TEST(SpanishTranslation, HasEveryTextTranslatedAndFinished)
{
    const auto messages = readMessages(spanishSource);
    ASSERT_GT(messages.size(), 50u);
    for (const Message& message : messages) {
        EXPECT_TRUE(message.type.isEmpty()) << message.type.toStdString() << ": " << message;
        EXPECT_FALSE(message.translation.trimmed().isEmpty()) << message;
    }
}

TEST(SpanishTranslation, KeepsEveryArgumentAndAccelerator)
{
    for (const Message& message : readMessages(spanishSource)) {
        EXPECT_EQ(arguments(message.translation), arguments(message.source)) << message;
        EXPECT_EQ(accelerators(message.translation).size(), accelerators(message.source).size())
            << message;
    }
}

// lupdate, run on the sources as `update_translations` runs it, finds no text
// that the file lacks and none that it should no longer hold.
TEST(SpanishTranslation, HoldsTheTextsOfTheSourcesNow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString collected = folder.filePath(QStringLiteral("calvorin_es.ts"));
    ASSERT_TRUE(QFile::copy(spanishSource, collected));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(CALVORIN_SOURCE_DIR));
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList options = QStringLiteral(CALVORIN_LUPDATE_OPTIONS).split(u' ');
    const QStringList folders = QStringLiteral(CALVORIN_TRANSLATED_FOLDERS).split(u' ');
    lupdate.start(QStringLiteral(CALVORIN_LUPDATE),
                  options + folders + QStringList{QStringLiteral("-ts"), collected});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    const auto now = readMessages(collected);
    const auto committed = readMessages(spanishSource);
    for (const Message& message : now)
        EXPECT_NE(std::find(committed.begin(), committed.end(), message), committed.end())
            << "not in calvorin_es.ts: " << message;
    EXPECT_EQ(now.size(), committed.size()) << "calvorin_es.ts holds texts no source has";
}

struct LanguageCase {
    QStringList preferences;
    QString language;
};

TEST(Translators, TakeTheFirstOfTheUsersLanguagesThatIsEnglishOrTranslated)
{
    const std::vector<LanguageCase> cases = {
        {{"es-ES", "es-Latn-ES", "es"}, "es"},
        {{"es-MX", "es-Latn-MX"}, "es"},
        {{"es"}, "es"},
        {{"en", "en-Latn-US", "en-US"}, ""},
        {{"en-GB", "es"}, ""},
        {{"C"}, ""},
        {{"de-DE", "de"}, ""},
        {{"de-DE", "de", "es"}, "es"},
        {{}, ""},
    };
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const LanguageCase& c : cases) {
        const translations::Translators translators(c.preferences, builtFolder, qtFolder);
        EXPECT_EQ(translators.language(), c.language) << c.preferences.join(u',').toStdString();
    }
}

TEST(Translators, PutCalvorinsAndQtsSpanishInForceWhileTheyLast)
{
    const auto designer = [] {
        return QCoreApplication::translate("output::ReportDesigner", "Report Designer");
    };
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    {
        translations::Translators spanish({"es-ES", "es"}, builtFolder,
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        EXPECT_EQ(translations::Translators::languageInForce(), QString());
        spanish.install();
        EXPECT_EQ(designer(), QStringLiteral("Diseñador de informes"));
        EXPECT_EQ(cancel(), QStringLiteral("Cancelar"));
        EXPECT_EQ(translations::Translators::languageInForce(), QStringLiteral("es"));
    }
    EXPECT_EQ(designer(), QStringLiteral("Report Designer"));
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    EXPECT_EQ(translations::Translators::languageInForce(), QString());
}

// calc writes its texts without Qt; each one the window shows is in the list
// that lupdate collects.
std::vector<std::string_view> calcTexts()
{
    namespace message = calc::message;
    std::vector<std::string_view> texts = {
        message::notNumeric,        message::termNotNumeric, message::amountZero,
        message::neverPaysOff,      message::pastYear9999,   message::budgetNotPositive,
        message::budgetBuysNothing, message::budgetTooLarge, message::noRecords,
    };
    static const std::string faults[] = {calc::FloatError::invalidOperation().what(),
                                         calc::FloatError::overflow().what(),
                                         calc::FloatError::divisionByZero().what()};
    texts.insert(texts.end(), std::begin(faults), std::end(faults));
    for (const calc::LoanFieldRow& row : calc::loanFields()) {
        texts.push_back(row.caption);
        texts.insert(texts.end(), row.items.begin(), row.items.end());
    }
    return texts;
}

TEST(CalcTexts, AreEachTranslated)
{
    translations::Translators spanish({"es"}, builtFolder, QString());
    spanish.install();
    for (const std::string_view text : calcTexts()) {
        const QString english = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        EXPECT_NE(translations::calcText(text), english) << text;
    }
}

TEST(CalcTexts, PutTheWordsOfAValueInTheUsersLanguage)
{
    translations::Translators spanish({"es"}, builtFolder, QString());
    spanish.install();
    const std::string term = calc::formatFloat(calc::picture::months, 1200, calc::FormatSettings{});
    EXPECT_EQ(translations::calcValue(term), QStringLiteral("1,200 meses a pagar"));
    EXPECT_EQ(translations::calcValue("1,234.56"), QStringLiteral("1,234.56"));
}

TEST(CalcTexts, ShowOtherTextsAsTheyAre)
{
    translations::Translators spanish({"es"}, builtFolder, QString());
    spanish.install();
    EXPECT_EQ(translations::calcText("1.234,56"), QStringLiteral("1.234,56"));
    EXPECT_EQ(translations::calcText("Señal"), QStringLiteral("Señal"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
