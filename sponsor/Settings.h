#pragma once

#include "AdMessage.h"
#include "IniFile.h"

#include <QByteArrayList>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace sponsor {

// The values of CONFIG.INI. One record serves the whole process: every
// window's activation overwrites it and every panel reads its fallback texts
// from it. All fields are texts, as read.
struct Settings {
    QString CompanyCaption;
    QString CompanyUrl;
    QString AdPageUrl;
    QString DefaultAdHeadline;
    QString DefaultAdDescription;
    QString DefaultAdUrlText;
    QString AdRotateSeconds;
    QString Title;
    // Replaces the report's "[HEADER]" and the workbook's "[HEADER HERE]"
    // when set; empty when the file has no such key.
    QString ReportHeader;

    static Settings& process();

    // The section and keys an IniFile must keep for read.
    static constexpr QByteArrayView section = "GENERAL";
    static QByteArrayList keyNames();

    // Section "GENERAL", inverted when "ECR" is exactly "ECR"; a rotation
    // value that is no integer becomes "30".
    static Settings read(const IniFile& ini);
    // The same from the file at path.
    static Settings load(const QString& path);

    std::int32_t rotateSeconds() const;
    AdMessage fallbackAd() const;
    // The report's heading: ReportHeader, else the placeholder given.
    QString headerOr(const QString& placeholder) const;

    friend bool operator==(const Settings&, const Settings&) = default;
};

} // namespace sponsor
