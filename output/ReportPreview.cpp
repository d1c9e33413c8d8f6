#include "ReportPreview.h"

#include "ReportRenderer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>

namespace output {

namespace detail {

// Paints every page on the printer, with a cancellable progress box that
// appears only when this takes a while.
void paintWithProgress(const ReportRenderer& renderer, QPrinter& printer, QWidget* parent)
{
    QProgressDialog progress(QObject::tr("Preparing the report..."), QObject::tr("Cancel"), 0,
                             renderer.pageCount(), parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    QPainter painter(&printer);
    renderer.render(painter, printer, [&](int done, int) {
        progress.setValue(done);
        return !progress.wasCanceled();
    });
}

} // namespace detail

void previewReport(const FilledReport& report, QWidget* parent)
{
    const ReportRenderer renderer(report);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(renderer.pageLayout());
    printer.setDocName(report.layout.page.documentName);
    printer.setCopyCount(report.layout.page.copies);

    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        detail::paintWithProgress(renderer, *target, &dialog);
    });
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>())
        view->fitToWidth();
    // Where no window manager maximises it, it still covers the screen.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

} // namespace output
