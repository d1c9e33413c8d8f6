#pragma once

#include <QDirIterator>
#include <QStringList>

// Every file under a folder, hidden ones too, as paths relative to it.
inline QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}
