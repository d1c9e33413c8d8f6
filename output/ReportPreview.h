#pragma once

#include "FilledReport.h"

class QWidget;

namespace output {

// The modal print preview: maximised, zoomed to the page width, printing
// through the print dialog. Long reports show their progress while pages
// are laid out and can be cancelled.
void previewReport(const FilledReport& report, QWidget* parent);

} // namespace output
