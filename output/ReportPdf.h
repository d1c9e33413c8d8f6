#pragma once

#include "FilledReport.h"
#include "PageChoice.h"
#include "ReportRenderer.h"

#include <QIODevice>
#include <optional>
#include <string>

namespace output {

// Renders the report as a PDF into a device open for writing, on the
// template's paper or the one chosen. Returns what went wrong, if anything.
std::optional<QString> writeReportPdf(const FilledReport& report, QIODevice& device,
                                      const PageChoice& page = {},
                                      const RenderProgress& progress = {});

// The same into a file, by the rule every save of a user's file follows
// (SafeFile.h): links followed, the file replaced only once every page is
// written, its permissions kept, anything but a regular file refused, "-"
// for standard output. The path is the file name's bytes, whatever their
// encoding.
std::optional<QString> writeReportPdf(const FilledReport& report, const std::string& path,
                                      const PageChoice& page = {},
                                      const RenderProgress& progress = {});
std::optional<QString> writeReportPdf(const FilledReport& report, const QString& path,
                                      const PageChoice& page = {},
                                      const RenderProgress& progress = {});

} // namespace output
