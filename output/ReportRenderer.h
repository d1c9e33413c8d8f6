#pragma once

#include "FilledReport.h"

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPageLayout;

namespace output {

// Told after each page; returning false stops the rendering.
using RenderProgress = std::function<bool(int pagesDone, int pageCount)>;

// Lays the report out on pages: the header at the top of every page, as many
// whole detail bands as fit below it, one per schedule row from the first to
// the last, and the footer at the bottom of every page.
class ReportRenderer {
public:
    explicit ReportRenderer(const FilledReport& report);

    int rowsPerPage() const { return rowsPerPage_; }
    int pageCount() const;
    // The rows [first, last) printed on a page.
    std::pair<int, int> pageRows(int page) const;

    // The layout's paper, with no margins of the device's own: the layout
    // places everything from the paper's corner.
    QPageLayout pageLayout() const;

    // Sets the device's page layout and paints every page on it. False when
    // the progress callback stopped it or the device refused to paint.
    bool render(QPagedPaintDevice& device, const RenderProgress& progress = {}) const;
    // Paints one page with a painter already open on a device of that page
    // layout.
    bool render(QPainter& painter, QPagedPaintDevice& device,
                const RenderProgress& progress = {}) const;

    void paintPage(QPainter& painter, int page) const;

    // What a component shows for a row: a label its text, a data text the
    // row's field in its display format.
    QString componentText(const ReportComponent& component, int row) const;

private:
    const FilledReport& report_;
    int rowsPerPage_;
};

} // namespace output
