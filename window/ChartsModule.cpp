#include "ChartsModule.h"

#include "shipped/ShippedFiles.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <dlfcn.h>

namespace window {

namespace {

QString& folder()
{
    static QString path;
    return path;
}

} // namespace

MakeScheduleCharts ChartsModule::entry(QString& error)
{
    if (void* linked = ::dlsym(RTLD_DEFAULT, makeScheduleChartsSymbol))
        return reinterpret_cast<MakeScheduleCharts>(linked);
    const QString dir =
        folder().isEmpty()
            ? QFile::decodeName(shipped::ShippedFiles::running().programFolder().c_str())
            : folder();
    QLibrary module(QDir(dir).filePath(QStringLiteral("libcalvorin-charts.so")));
    if (auto entry = reinterpret_cast<MakeScheduleCharts>(module.resolve(makeScheduleChartsSymbol)))
        return entry;
    error = module.errorString();
    return nullptr;
}

void ChartsModule::setFolder(const QString& path)
{
    folder() = path;
}

} // namespace window
