#pragma once

#include <QString>
#include <QStringList>

namespace window {

// The loan files opened or saved last, newest first, shared by every window
// and kept between runs in a settings file.
class RecentFiles {
public:
    static constexpr int maxFiles = 8;

    // ~/.config/Calvorin/Calvorin.conf
    static QString defaultSettingsFile();

    explicit RecentFiles(QString settingsFile) : settingsFile_(std::move(settingsFile)) {}

    QStringList files() const;
    // Puts the file first, as an absolute path, once.
    void add(const QString& path);
    void remove(const QString& path);
    void clear();

private:
    void store(const QStringList& files);

    QString settingsFile_;
};

} // namespace window
