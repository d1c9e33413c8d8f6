#pragma once

#include "PagesFolder.h"

#include <QString>
#include <QUrl>
#include <functional>

namespace sponsor {

// The company link at the foot of a calculator window.
class CompanyLink {
public:
    // Hands an address to the desktop; tests put their own in its place.
    using Opener = std::function<bool(const QUrl&)>;

    explicit CompanyLink(Opener open = defaultOpener(), QString baseFolder = pagesFolder());

    // Opens the configured CompanyUrl with whatever the desktop uses for it,
    // without waiting. An empty or malformed address does nothing; a file
    // name is looked up in the folder of the shipped pages.
    void openCompanyLink() const;

    static Opener defaultOpener();

private:
    Opener open_;
    QString baseFolder_;
};

} // namespace sponsor
