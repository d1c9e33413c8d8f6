/*
 * Opens the configured company address through an injected opener, by default
 * QDesktopServices::openUrl, so that tests can capture the address instead.
 */
#include "CompanyLink.h"

#include "Settings.h"

#include <QDesktopServices>

namespace sponsor {

CompanyLink::CompanyLink(Opener open, QString baseFolder)
    : open_(std::move(open)), baseFolder_(std::move(baseFolder))
{}

CompanyLink::Opener CompanyLink::defaultOpener()
{
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

void CompanyLink::openCompanyLink() const
{
    // The address is read from the process settings on every call, never kept in the object.
    const QString address = Settings::process().CompanyUrl.trimmed();
    if (address.isEmpty())
        return;
    const QUrl url = QUrl::fromUserInput(address, baseFolder_);
    if (url.isValid())
        open_(url);
}

} // namespace sponsor
