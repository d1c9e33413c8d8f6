#include "ReportPreview.h"

#include "output/PageChoice.h"
#include "output/ReportRenderer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>

namespace output {

void setUpPrinter(QPrinter& printer, const PageSetup& page)
{
    printer.setPageLayout(pageLayoutFor(page));
    printer.setDocName(page.documentName);
    printer.setCopyCount(page.copies);
}

void paintOnPrinter(const FilledReport& report, QPrinter& printer, QWidget* parent)
{
    const ReportRenderer renderer = ReportRenderer::forDevice(report, printer);
    QProgressDialog progress(
        QCoreApplication::translate("output::ReportPreview", "Preparing the report..."),
        QCoreApplication::translate("output::ReportPreview", "Cancel"), 0, renderer.pageCount(),
        parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    QPainter painter(&printer);
    renderer.render(painter, printer, [&](int done, int) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
}

void showPrintPreview(const FilledReport& report, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, report.layout.page);
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* target) { paintOnPrinter(report, *target, &dialog); });
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>())
        view->fitToWidth();
    // Where no window manager maximises it, it still covers the screen.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

} // namespace output
