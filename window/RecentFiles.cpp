#include "RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace window {

namespace {

const QString key = QStringLiteral("RecentLoans/files");

} // namespace

QString RecentFiles::defaultSettingsFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Calvorin/Calvorin.conf"));
}

QStringList RecentFiles::files() const
{
    QStringList list = QSettings(settingsFile_, QSettings::IniFormat).value(key).toStringList();
    list.removeAll(QString());
    return list.mid(0, maxFiles);
}

void RecentFiles::add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, maxFiles));
}

void RecentFiles::remove(const QString& path)
{
    QStringList list = files();
    list.removeAll(QFileInfo(path).absoluteFilePath());
    store(list);
}

void RecentFiles::clear()
{
    store({});
}

void RecentFiles::store(const QStringList& files)
{
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.setValue(key, files);
}

} // namespace window
