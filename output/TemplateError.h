#pragma once

#include <QString>

namespace output {

// Why a report template could not be read or written.
struct TemplateError {
    QString file; // empty when the template did not come from a file
    int line = 0; // 1-based; 0 when unknown
    int column = 0;
    QString what;

    // "FILE: line L, column C: WHAT", leaving out what is unknown, with any
    // control character the file or its name holds spelled out.
    QString message() const;
};

// A text from a file or a file name as a message may show it: control
// characters (escape sequences, line breaks, text direction overrides)
// spelled out as \xHH or \uHHHH, so that they never act on a terminal or
// a message box.
QString withControlsSpelledOut(const QString& text);

} // namespace output
