#pragma once

#include "FilledReport.h"

#include <QString>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace output {

// Printing is a module of its own, libcalvorin-print.so (print/), loaded the
// first time something is printed or previewed, so that Qt Print Support is
// not loaded at the program's start. Each call returns why it could not be
// loaded, for the window to show; nothing when it ran.

// The modal print preview of a report (see print/ReportPreview.h).
std::optional<QString> previewReport(const FilledReport& report, QWidget* parent);

// The print dialog, titled title; once accepted, paint draws the pages on
// the chosen printer.
using PagePainter = std::function<void(QPagedPaintDevice& device)>;
std::optional<QString> printPages(QWidget* parent, const QString& title, const PagePainter& paint);

// The module's entry points.
inline constexpr char printModuleLibrary[] = "libcalvorin-print.so";
using PreviewReport = void (*)(const FilledReport& report, QWidget* parent);
inline constexpr char previewReportSymbol[] = "calvorinPreviewReport";
using PrintPages = void (*)(QWidget* parent, const QString& title, const PagePainter& paint);
inline constexpr char printPagesSymbol[] = "calvorinPrintPages";

} // namespace output
