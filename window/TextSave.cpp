#include "TextSave.h"

#include "output/files/SafeFile.h"

#include <QFile>

namespace window::detail {

std::optional<output::SaveError> saveTextReplacing(const QString& path, std::string_view bytes)
{
    return output::replaceFileWith(QFile::encodeName(path).toStdString(), bytes);
}

} // namespace window::detail
