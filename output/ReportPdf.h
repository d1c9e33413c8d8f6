#pragma once

#include "FilledReport.h"
#include "ReportRenderer.h"

#include <optional>

namespace output {

// Renders the report to a PDF file, replacing it only once every page is
// written. Returns what went wrong, if anything.
std::optional<QString> writeReportPdf(const FilledReport& report, const QString& path,
                                      const RenderProgress& progress = {});

} // namespace output
