#pragma once

#include "output/FilledReport.h"

class QPrinter;
class QWidget;

namespace output {

// The modal print preview: maximised, zoomed to the page width, printing
// through the print dialog. Long reports show their progress while pages
// are laid out and can be cancelled.
void showPrintPreview(const FilledReport& report, QWidget* parent);

// The printer as the preview starts it: the template's paper, orientation
// and margins, its document name and copies.
void setUpPrinter(QPrinter& printer, const PageSetup& page);

// What the preview does each time it asks for the pages, and what printing
// from it does: paginates for the printer's page layout as it stands then
// (after the orientation buttons, Page Setup or the print dialog changed
// it) and paints every page, with a cancellable progress box over `parent`
// when that takes a while.
void paintOnPrinter(const FilledReport& report, QPrinter& printer, QWidget* parent);

} // namespace output
