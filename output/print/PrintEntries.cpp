// What the print module shows the programs that load it.
#include "ReportPreview.h"
#include "output/Printing.h"

#include <QPrintDialog>
#include <QPrinter>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) void
calvorinPreviewReport(const output::FilledReport& report, QWidget* parent)
{
    static_assert(std::is_same_v<decltype(&calvorinPreviewReport), output::PreviewReport>);
    output::showPrintPreview(report, parent);
}

extern "C" __attribute__((visibility("default"))) void
calvorinPrintPages(QWidget* parent, const QString& title, const output::PagePainter& paint)
{
    static_assert(std::is_same_v<decltype(&calvorinPrintPages), output::PrintPages>);
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() == QDialog::Accepted)
        paint(printer);
}
