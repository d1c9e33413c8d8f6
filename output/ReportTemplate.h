#pragma once

#include "ReportLayout.h"
#include "TemplateError.h"

#include <QByteArray>
#include <optional>
#include <variant>

class QIODevice;

namespace output {

// The report template file: a JSON document (see the README) that holds a
// whole layout. Reading checks everything a renderer relies on, so a layout
// that loads always prints.
inline constexpr int templateVersion = 1;
inline constexpr qint64 maxTemplateBytes = 16 * 1024 * 1024;
// Far beyond any report, and each component is drawn for every row.
inline constexpr int maxTemplateComponents = 1000;

using TemplateResult = std::variant<ReportLayout, TemplateError>;

TemplateResult parseTemplate(const QByteArray& bytes);
TemplateResult readTemplate(QIODevice& device);
// Errors name the file.
TemplateResult loadTemplateFile(const QString& path);

QByteArray templateBytes(const ReportLayout& layout);
// Saves the whole layout by the rule of every user file (replaceFile): the
// old template stays whole when anything fails, a link is followed, and what
// is no regular file is refused.
std::optional<TemplateError> saveTemplateFile(const ReportLayout& layout, const QString& path);

} // namespace output
