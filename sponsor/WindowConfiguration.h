#pragma once

#include "AdPanel.h"

#include <QString>

namespace sponsor {

// What an activation sets on a calculator window besides its panel.
class ConfiguredWindow {
public:
    virtual ~ConfiguredWindow() = default;
    virtual void setCaption(const QString& caption) = 0;
    virtual void setCompanyLinkCaption(const QString& caption) = 0;
};

// CONFIG.INI: beside the program in a build folder or a portable copy, in
// the installation's configuration folder (/etc/calvorin) when installed.
QString configFilePath();

// A calculator window's activation: reads the configuration file afresh into
// Settings::process(), then sets the window's caption ("Calvorin" when no
// title is configured) and company link caption, and restarts its panel.
void applyConfiguration(const QString& configFile, ConfiguredWindow& window, AdPanel& panel);

} // namespace sponsor
