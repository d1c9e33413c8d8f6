// CONFIG.INI from any bytes: the reader, the inverted encoding and the values
// an activation takes from it.
#include "FuzzCheck.h"
#include "calc/NumberReader.h"
#include "sponsor/IniFile.h"
#include "sponsor/InvertText.h"
#include "sponsor/Settings.h"
#include "sponsor/TextDecoding.h"

#include <array>
#include <cstdint>

namespace {

constexpr qsizetype maxValueLength = 2047;

struct Key {
    const char* name;
    QString sponsor::Settings::*field;
};

constexpr std::array<Key, 8> settingKeys = {{
    {"ID_2", &sponsor::Settings::CompanyCaption},
    {"ID_3", &sponsor::Settings::CompanyUrl},
    {"ID_4", &sponsor::Settings::AdPageUrl},
    {"ID_8", &sponsor::Settings::DefaultAdHeadline},
    {"ID_9", &sponsor::Settings::DefaultAdDescription},
    {"ID_10", &sponsor::Settings::DefaultAdUrlText},
    {"ID_12", &sponsor::Settings::AdRotateSeconds},
    {"ID_13", &sponsor::Settings::Title},
}};

// "gEnErAl" from "GENERAL".
QByteArray mixedCase(QByteArrayView name)
{
    QByteArray mixed = name.toByteArray().toUpper();
    for (qsizetype i = 0; i < mixed.size(); i += 2)
        mixed[i] = static_cast<char>(QChar::toLower(static_cast<char16_t>(mixed[i])));
    return mixed;
}

QByteArrayList mixedCase(const QByteArrayList& names)
{
    QByteArrayList mixed;
    for (const QByteArray& name : names)
        mixed << mixedCase(name);
    return mixed;
}

sponsor::IniFile parsed(QByteArrayView bytes)
{
    return sponsor::IniFile::parse(bytes, sponsor::Settings::section,
                                   sponsor::Settings::keyNames());
}

// Names match whatever their case, a key's value does not depend on the
// other keys asked for, and a value is one line.
void checkLookups(QByteArrayView bytes, const sponsor::IniFile& ini)
{
    const QByteArrayList keys = sponsor::Settings::keyNames();
    const sponsor::IniFile mixed = sponsor::IniFile::parse(bytes, "general", mixedCase(keys));
    for (const QByteArray& key : keys) {
        const QByteArray value = ini.value(key);
        FUZZ_CHECK(!value.contains('\r') && !value.contains('\n'));
        FUZZ_CHECK(ini.value(key.toLower()) == value && ini.value(mixedCase(key)) == value);
        FUZZ_CHECK(mixed.value(key) == value);
        FUZZ_CHECK(sponsor::IniFile::parse(bytes, "GENERAL", {key}).value(key) == value);
    }
}

// Valid UTF-8 reads as itself, anything else byte for byte as Windows-1252.
void checkDecoding(QByteArrayView bytes)
{
    const QString text = sponsor::decodeText(bytes);
    FUZZ_CHECK(text.isValidUtf16());
    FUZZ_CHECK(text.toUtf8() == bytes || text == sponsor::fromWindows1252(bytes));
    FUZZ_CHECK(sponsor::invertText(sponsor::invertText(bytes)) == bytes);
}

// A setting is the decoded value, cut to its first 2047 characters, or to
// 2046 where the cut would split a surrogate pair.
void checkSetting(const QString& setting, QByteArrayView stored, bool inverted)
{
    const QString whole = sponsor::decodeText(inverted ? sponsor::invertText(stored) : stored);
    FUZZ_CHECK(setting.isValidUtf16());
    if (whole.size() <= maxValueLength) {
        FUZZ_CHECK(setting == whole);
        return;
    }
    const bool splitsPair = whole[maxValueLength - 1].isHighSurrogate();
    FUZZ_CHECK(setting == whole.first(splitsPair ? maxValueLength - 1 : maxValueLength));
}

// Bytes that a "key=value" line gives back unchanged.
bool storable(QByteArrayView value)
{
    if (value.isEmpty())
        return true;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '"' || value.front() == '\'');
    return !value.contains('\r') && !value.contains('\n') && !isBlank(value.front()) &&
           !isBlank(value.back()) && !quoted;
}

// The same values written in the other encoding read back as the same
// settings: invertText both writes and reads an inverted file.
void checkOtherEncoding(const sponsor::IniFile& ini, const sponsor::Settings& settings,
                        bool inverted)
{
    QByteArray twin = inverted ? "[GENERAL]\r\nECR=plain\r\n" : "[GENERAL]\r\nECR=ECR\r\n";
    for (const Key& key : settingKeys) {
        const QByteArray stored = sponsor::invertText(ini.value(key.name));
        if (!storable(stored))
            return;
        twin += QByteArray(key.name) + '=' + stored + "\r\n";
    }
    const sponsor::IniFile twinIni = parsed(twin);
    for (const Key& key : settingKeys) {
        FUZZ_CHECK(twinIni.value(key.name) == sponsor::invertText(ini.value(key.name)));
    }
    FUZZ_CHECK(sponsor::Settings::read(twinIni) == settings);
}

void checkSettings(const sponsor::IniFile& ini)
{
    const bool inverted = ini.value("ECR") == "ECR";
    const sponsor::Settings settings = sponsor::Settings::read(ini);
    // The rotation is always a whole number of seconds, "30" when the file
    // gives none.
    std::int32_t seconds = 0;
    FUZZ_CHECK(calc::tryStrToInt(settings.AdRotateSeconds.toStdString(), seconds));
    FUZZ_CHECK(settings.rotateSeconds() == seconds);
    const bool rotationMayBeReplaced = settings.AdRotateSeconds == u"30";
    for (const Key& key : settingKeys) {
        if (key.field != &sponsor::Settings::AdRotateSeconds || !rotationMayBeReplaced)
            checkSetting(settings.*key.field, ini.value(key.name), inverted);
    }
    checkOtherEncoding(ini, settings, inverted);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const sponsor::IniFile ini = parsed(bytes);
    checkLookups(bytes, ini);
    checkDecoding(bytes);
    checkSettings(ini);
    return 0;
}
