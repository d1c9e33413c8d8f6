#include "TemplateError.h"

#include <QDir>

namespace output {

QString TemplateError::message() const
{
    QString text;
    if (!file.isEmpty())
        text += QDir::toNativeSeparators(file) + QStringLiteral(": ");
    if (line > 0)
        text += QStringLiteral("line %1, column %2: ").arg(line).arg(column);
    return text + what;
}

} // namespace output
