#include "WorkbookFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace output {

namespace {

constexpr int maxNameAttempts = 1000;

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A hidden file beside the final one, removed unless it was renamed.
class PartFile {
public:
    PartFile() = default;
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;
    ~PartFile()
    {
        if (!path_.isEmpty())
            QFile::remove(path_);
    }

    // Creates it with the default permissions, never taking over an
    // existing file.
    std::optional<SaveError> create(const QDir& folder, const QString& stem)
    {
        for (int attempt = 0; attempt < maxNameAttempts; ++attempt) {
            const QString name =
                QStringLiteral(".%1.%2.part")
                    .arg(stem)
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                path_ = file.fileName();
                return std::nullopt;
            }
            if (!file.exists())
                return SaveError{file.errorString()};
        }
        return SaveError{QStringLiteral("No free temporary name")};
    }

    // Fills it and makes sure its content has reached the disk.
    std::optional<SaveError> fill(const FileWriter& write) const
    {
        if (auto error = write(path_))
            return error;
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly))
            return SaveError{file.errorString()};
        if (::fsync(file.handle()) != 0)
            return SaveError{QString::fromStdString(std::generic_category().message(errno))};
        return std::nullopt;
    }

    const QString& path() const { return path_; }
    void release() { path_.clear(); }

private:
    QString path_;
};

std::optional<SaveError> makeFolder(const QString& folder)
{
    std::error_code error;
    std::filesystem::create_directories(nativePath(folder), error);
    if (error)
        return SaveError{QString::fromStdString(error.message())};
    return std::nullopt;
}

QString candidateName(const QString& stem, int number, const QString& suffix)
{
    if (number == 1)
        return stem + suffix;
    return QStringLiteral("%1 (%2)%3").arg(stem).arg(number).arg(suffix);
}

} // namespace

std::variant<QString, SaveError> saveAsNewFile(const QString& folder, const QString& stem,
                                               const QString& suffix, const FileWriter& write)
{
    if (auto error = makeFolder(folder))
        return *error;
    const QDir dir(folder);
    PartFile part;
    if (auto error = part.create(dir, stem))
        return *error;
    if (auto error = part.fill(write))
        return *error;
    for (int number = 1; number <= maxNameAttempts; ++number) {
        const QString path = dir.filePath(candidateName(stem, number, suffix));
        if (QFile::exists(path))
            continue;
        // Refuses, atomically, a name another program took meanwhile.
        QFile file(part.path());
        if (file.rename(path)) {
            part.release();
            return path;
        }
        if (!QFile::exists(path))
            return SaveError{file.errorString()};
    }
    return SaveError{QStringLiteral("Every name for \"%1\" is taken").arg(stem + suffix)};
}

std::optional<SaveError> saveReplacing(const QString& path, const FileWriter& write)
{
    const QFileInfo target(path);
    PartFile part;
    if (auto error = part.create(target.absoluteDir(), target.fileName()))
        return error;
    if (auto error = part.fill(write))
        return error;
    std::error_code error;
    std::filesystem::rename(nativePath(part.path()), nativePath(path), error);
    if (error)
        return SaveError{QString::fromStdString(error.message())};
    part.release();
    return std::nullopt;
}

} // namespace output
