#pragma once

#include "AdMessage.h"
#include "IniFile.h"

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

    static Settings& process();

    // Section "GENERAL", inverted when "ECR" is exactly "ECR"; a rotation
    // value that is no integer becomes "30".
    static Settings read(const IniFile& ini);

    std::int32_t rotateSeconds() const;
    AdMessage fallbackAd() const;

    friend bool operator==(const Settings&, const Settings&) = default;
};

} // namespace sponsor
