#include "ReportRenderer.h"

#include "ComponentPainter.h"
#include "calc/NumberFormat.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace output {

ReportRenderer::ReportRenderer(const FilledReport& report)
    : report_(report),
      // A layout that cannot hold one row still prints one per page rather
      // than none forever.
      rowsPerPage_(std::max(1, report.layout.detailSpace() /
                                   std::max(1, report.layout.band(BandKind::detail).height)))
{
}

int ReportRenderer::pageCount() const
{
    const int rows = report_.table ? report_.table->recordCount() : 0;
    return std::max(1, (rows + rowsPerPage_ - 1) / rowsPerPage_);
}

std::pair<int, int> ReportRenderer::pageRows(int page) const
{
    const int rows = report_.table ? report_.table->recordCount() : 0;
    const int first = std::min(rows, page * rowsPerPage_);
    return {first, std::min(rows, first + rowsPerPage_)};
}

QPageLayout ReportRenderer::pageLayout() const
{
    const PageSetup& page = report_.layout.page;
    const QPageSize size(QSizeF(page.paperSize) / 1000.0, QPageSize::Millimeter, page.paperName,
                         QPageSize::FuzzyMatch);
    QPageLayout layout(size,
                       page.orientation == PageOrientation::landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait,
                       QMarginsF(), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

bool ReportRenderer::render(QPagedPaintDevice& device, const RenderProgress& progress) const
{
    device.setPageLayout(pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const bool done = render(painter, device, progress);
    return painter.end() && done;
}

bool ReportRenderer::render(QPainter& painter, QPagedPaintDevice& device,
                            const RenderProgress& progress) const
{
    const int pages = pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device.newPage())
            return false;
        paintPage(painter, page);
        if (progress && !progress(page + 1, pages))
            return false;
    }
    return true;
}

void ReportRenderer::paintPage(QPainter& painter, int page) const
{
    const ReportLayout& layout = report_.layout;
    ComponentPainter components(painter, painter.device()->logicalDpiY() / 25400.0);
    const QRect area = layout.page.printableArea();
    const auto paintBand = [&](BandKind kind, int top, int row) {
        for (const auto& component : layout.band(kind).components)
            components.paint(component, QPoint(area.left(), top), componentText(component, row));
    };
    paintBand(BandKind::header, area.top(), -1);
    const int detailHeight = layout.band(BandKind::detail).height;
    int top = area.top() + layout.band(BandKind::header).height;
    const auto [first, last] = pageRows(page);
    for (int row = first; row < last; ++row, top += detailHeight)
        paintBand(BandKind::detail, top, row);
    paintBand(BandKind::footer, area.bottom() + 1 - layout.band(BandKind::footer).height, -1);
}

QString ReportRenderer::componentText(const ReportComponent& component, int row) const
{
    if (component.kind == ComponentKind::label)
        return component.text;
    if (component.kind != ComponentKind::dbText || row < 0 || !report_.table)
        return {};
    const auto field = calc::fieldByName(component.field.toStdString());
    if (!field)
        return {};
    if (*field == calc::ScheduleField::DATE || component.displayFormat.isEmpty())
        return QString::fromStdString(report_.table->fieldText(row, *field, report_.settings));
    return QString::fromStdString(calc::formatFloat(component.displayFormat.toStdString(),
                                                    report_.table->row(row).real(*field),
                                                    report_.settings));
}

} // namespace output
