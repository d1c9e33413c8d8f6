#include "TextSave.h"

#include "output/files/FileCalls.h"
#include "output/files/SafeFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>

namespace window::detail {

namespace {

// Writes all the bytes, going on after a partial write or an interruption;
// through the file calls, so that a test can make the write fail.
std::optional<std::string> writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written =
            output::detail::fileCalls().write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return std::strerror(written < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

} // namespace

std::optional<output::SaveError> saveTextReplacing(const QString& path, std::string_view bytes)
{
    return output::replaceFile(
        QFile::encodeName(path).toStdString(),
        [bytes](const output::FileSink& sink) { return writeAll(sink.descriptor, bytes); });
}

} // namespace window::detail
