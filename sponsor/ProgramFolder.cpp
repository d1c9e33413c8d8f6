#include "ProgramFolder.h"

#include <QCoreApplication>

namespace sponsor {

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace sponsor
