#include "TextSave.h"

#include "output/WorkbookFile.h"

#include <QFile>

namespace window::detail {

std::optional<output::SaveError> saveTextReplacing(const QString& path, std::string_view bytes)
{
    return output::saveReplacing(path,
                                 [bytes](const QString& part) -> std::optional<output::SaveError> {
                                     QFile file(part);
                                     const auto size = static_cast<qint64>(bytes.size());
                                     if (!file.open(QIODevice::WriteOnly) ||
                                         file.write(bytes.data(), size) != size || !file.flush())
                                         return output::SaveError{file.errorString()};
                                     return std::nullopt;
                                 });
}

} // namespace window::detail
