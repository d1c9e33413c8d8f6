/*
 * Builds the text shown for a template error. message() puts the file path in native separators
 * first, then a translated line and column when line is positive, then the reason. The whole text
 * is passed through withControlsSpelledOut, so control characters and bidirectional embedding,
 * override and isolate characters coming from a file or its name are shown as escapes instead of
 * acting on the text.
 */
#include "TemplateError.h"

#include <QCoreApplication>
#include <QDir>

namespace output {

namespace {

// U+202A to U+202E are the bidirectional embeddings and overrides; U+2066 to U+2069 are the
// isolates.
bool isControl(char16_t c)
{
    return QChar::category(c) == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString withControlsSpelledOut(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    // Works on UTF-16 units; surrogate halves are not controls, so characters beyond the BMP pass
    // through unchanged.
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (!isControl(code)) {
            shown += c;
            continue;
        }
        const int digits = code < 0x100 ? 2 : 4;
        shown += (digits == 2 ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
                 QString::number(code, 16).rightJustified(digits, u'0').toUpper();
    }
    return shown;
}

QString TemplateError::message() const
{
    QString text;
    if (!file.isEmpty())
        text += QDir::toNativeSeparators(file) + QStringLiteral(": ");
    // Only syntax errors have a positive line; the column is shown only together with it.
    if (line > 0)
        text += QCoreApplication::translate("output::TemplateError", "line %1, column %2: ")
                    .arg(line)
                    .arg(column);
    return withControlsSpelledOut(text + what);
}

} // namespace output
