#pragma once

#include <QString>

namespace output {

// Why a report template could not be read or written.
struct TemplateError {
    QString file; // empty when the template did not come from a file
    int line = 0; // 1-based; 0 when unknown
    int column = 0;
    QString what;

    // "FILE: line L, column C: WHAT", leaving out what is unknown.
    QString message() const;
};

} // namespace output
