#include "WindowConfiguration.h"

#include "ProgramFolder.h"
#include "Settings.h"

#include <QDir>

namespace sponsor {

QString configFilePath()
{
    return QDir(programFolder()).filePath(QStringLiteral("CONFIG.INI"));
}

void applyConfiguration(const QString& configFile, ConfiguredWindow& window, AdPanel& panel)
{
    Settings& settings = Settings::process();
    settings = Settings::load(configFile);
    window.setCaption(settings.Title.isEmpty() ? QStringLiteral("Calvorin") : settings.Title);
    window.setCompanyLinkCaption(settings.CompanyCaption);
    panel.activate(settings);
}

} // namespace sponsor
