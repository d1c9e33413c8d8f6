#include "WindowConfiguration.h"

#include "Settings.h"
#include "shipped/ShippedFiles.h"

#include <QFile>

namespace sponsor {

QString configFilePath()
{
    return QFile::decodeName(shipped::ShippedFiles::running().configFile().c_str());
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
