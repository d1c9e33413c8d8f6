#include "Settings.h"

#include "InvertText.h"
#include "TextDecoding.h"
#include "calc/NumberReader.h"

#include <array>
#include <optional>
#include <utility>

namespace sponsor {

namespace {

constexpr qsizetype maxValueLength = 2047;
constexpr const char* encodingKey = "ECR";
const QString defaultRotateSeconds = QStringLiteral("30");

constexpr std::array<std::pair<const char*, QString Settings::*>, 9> keys = {{
    {"ID_2", &Settings::CompanyCaption},
    {"ID_3", &Settings::CompanyUrl},
    {"ID_4", &Settings::AdPageUrl},
    {"ID_8", &Settings::DefaultAdHeadline},
    {"ID_9", &Settings::DefaultAdDescription},
    {"ID_10", &Settings::DefaultAdUrlText},
    {"ID_12", &Settings::AdRotateSeconds},
    {"ID_13", &Settings::Title},
    {"ReportHeader", &Settings::ReportHeader},
}};

std::optional<std::int32_t> toInteger(const QString& text)
{
    std::int32_t value = 0;
    if (!calc::tryStrToInt(text.toStdString(), value))
        return std::nullopt;
    return value;
}

} // namespace

Settings& Settings::process()
{
    static Settings settings;
    return settings;
}

QByteArrayList Settings::keyNames()
{
    QByteArrayList names{encodingKey};
    for (const auto& [key, field] : keys)
        names << key;
    return names;
}

Settings Settings::read(const IniFile& ini)
{
    const bool inverted = ini.value(encodingKey) == "ECR";
    Settings settings;
    for (const auto& [key, field] : keys) {
        const QByteArray stored = ini.value(key);
        settings.*field = decodeTextStart(inverted ? invertText(stored) : stored, maxValueLength);
    }
    if (!toInteger(settings.AdRotateSeconds))
        settings.AdRotateSeconds = defaultRotateSeconds;
    return settings;
}

Settings Settings::load(const QString& path)
{
    return read(IniFile::load(path, section, keyNames()));
}

std::int32_t Settings::rotateSeconds() const
{
    return toInteger(AdRotateSeconds).value_or(defaultRotateSeconds.toInt());
}

AdMessage Settings::fallbackAd() const
{
    return {DefaultAdHeadline, DefaultAdDescription, DefaultAdUrlText};
}

QString Settings::headerOr(const QString& placeholder) const
{
    return ReportHeader.isEmpty() ? placeholder : ReportHeader;
}

} // namespace sponsor
