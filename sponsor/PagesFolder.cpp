#include "PagesFolder.h"

#include "shipped/ShippedFiles.h"

#include <QFile>

namespace sponsor {

QString pagesFolder()
{
    return QFile::decodeName(shipped::ShippedFiles::running().dataFolder().c_str());
}

} // namespace sponsor
