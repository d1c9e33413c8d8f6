#pragma once

#include "FilledReport.h"
#include "PageChoice.h"
#include "ReportRenderer.h"

#include <optional>

namespace output {

// Renders the report to a PDF file on the template's paper or the one
// chosen, replacing the file only once every page is written. Returns what
// went wrong, if anything.
std::optional<QString> writeReportPdf(const FilledReport& report, const QString& path,
                                      const PageChoice& page = {},
                                      const RenderProgress& progress = {});

} // namespace output
