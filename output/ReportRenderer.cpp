/*
 * Lays a filled report out in pages and paints them on a paged device. The constructor picks one
 * scale that fits all three bands and the widest component into the printable area. It also works
 * out the unscaled height a page offers and how many detail rows fit in it, and resolves each
 * detail component's data source once. render places and scales the painter, paintPages asks the
 * device for each page after the first, and paintPage prints the header, that page's rows and the
 * footer at the page's foot.
 */
#include "ReportRenderer.h"

#include "ComponentPainter.h"
#include "TextMeasurer.h"
#include "calc/NumberFormat.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace output {

namespace {

// The right edge of the rightmost component of any band as it prints. The
// labels are those of every page; a data text keeps its box whatever it
// shows.
int widestComponent(const ReportLayout& layout)
{
    TextMeasurer measurer;
    int right = 0;
    for (const ReportBand& band : layout.bands)
        for (const ReportComponent& component : band.components) {
            const QRect box = measurer.printedBounds(component, component.text);
            // Left plus width is the edge right of the box, so a box at 0 that is 50000 wide gives
            // 50000.
            right = std::max(right, box.left() + box.width());
        }
    return right;
}

double fitOnPage(const ReportLayout& layout, const QRect& area)
{
    const int tallest = layout.band(BandKind::header).height +
                        layout.band(BandKind::detail).height + layout.band(BandKind::footer).height;
    const int widest = widestComponent(layout);
    // Starts at 1 and only ever shrinks, so a report that fits is never enlarged.
    double fit = 1;
    // Bands 300000 tall in a 266701 area give a fit of about 0.889; the larger of the two
    // shortfalls decides.
    if (tallest > area.height())
        fit = std::min(fit, double(area.height()) / tallest);
    if (widest > area.width())
        fit = std::min(fit, double(area.width()) / widest);
    return fit;
}

} // namespace

ReportRenderer::ReportRenderer(const FilledReport& report)
    : ReportRenderer(report, PrintedPage::of(report.layout.page))
{}

ReportRenderer::ReportRenderer(const FilledReport& report, const PrintedPage& page)
    : report_(report), page_(page), fit_(fitOnPage(report.layout, page.printableArea())),
      bandsHeight_(static_cast<int>(std::floor(page.printableArea().height() / fit_)))
{
    const ReportLayout& layout = report.layout;
    // The fit above lets the bands fill 266701 / 0.889, about 300000. With a 20000 header and
    // footer that leaves 260000, and a 10000 detail band gives 26 rows a page.
    const int detailSpace =
        bandsHeight_ - layout.band(BandKind::header).height - layout.band(BandKind::footer).height;
    // A detail band of no height still prints one row a page rather than
    // all of them on one.
    rowsPerPage_ = std::max(1, detailSpace / std::max(1, layout.band(BandKind::detail).height));
    // paintPage indexes this by the component's position in the detail band; a label gets an empty
    // source.
    for (const ReportComponent& component : layout.band(BandKind::detail).components)
        detailSources_.push_back(sourceOf(component));
}

ReportRenderer ReportRenderer::forDevice(const FilledReport& report,
                                         const QPagedPaintDevice& device)
{
    return ReportRenderer(report, PrintedPage::of(device.pageLayout(), report.layout.page));
}

int ReportRenderer::pageCount() const
{
    const int rows = report_.table ? report_.table->recordCount() : 0;
    // Ceiling division: 53 rows at 26 a page make 3 pages, and no table or no rows still make 1.
    return std::max(1, (rows + rowsPerPage_ - 1) / rowsPerPage_);
}

std::pair<int, int> ReportRenderer::pageRows(int page) const
{
    const int rows = report_.table ? report_.table->recordCount() : 0;
    // Multiplied in 64 bits so a large page number cannot overflow; a page past the end gives an
    // empty range at the row count.
    const int first = static_cast<int>(std::min<qint64>(rows, qint64(page) * rowsPerPage_));
    return {first, std::min(rows, first + rowsPerPage_)};
}

bool ReportRenderer::render(QPainter& painter, QPagedPaintDevice& device,
                            const RenderProgress& progress) const
{
    // Device units per thousandth of a millimetre: 1200 dpi gives 1200 / 25400, about 0.047.
    const double unitsPerMicron = device.logicalDpiY() / 25400.0;
    // Outside full-page mode the device's origin sits at its own margins;
    // the bands are placed from the paper's corner.
    const QPointF origin = device.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    const QPoint area = page_.printableArea().topLeft();
    painter.save();
    // The translation comes before the scale, so the margin offset is not shrunk by the fit.
    painter.translate((QPointF(area) - origin * 1000.0) * unitsPerMicron);
    painter.scale(fit_, fit_);
    ComponentPainter components(painter, unitsPerMicron);
    // save and restore hand the caller its painter back as it was, even when paging stops early.
    const bool done = paintPages(components, device, progress);
    painter.restore();
    return done;
}

bool ReportRenderer::paintPages(ComponentPainter& components, QPagedPaintDevice& device,
                                const RenderProgress& progress) const
{
    const int pages = pageCount();
    for (int page = 0; page < pages; ++page) {
        // The first page exists once the painter has begun, so only later pages are asked for.
        if (page > 0 && !device.newPage())
            return false;
        paintPage(components, page);
        // Reports pages done out of the total; false stops here and leaves the rest unpainted.
        if (progress && !progress(page + 1, pages))
            return false;
    }
    return true;
}

void ReportRenderer::paintPage(ComponentPainter& components, int page) const
{
    const ReportLayout& layout = report_.layout;
    const auto paintLabels = [&](BandKind kind, int top) {
        for (const auto& component : layout.band(kind).components)
            components.paint(component, QPoint(0, top), component.text);
    };
    paintLabels(BandKind::header, 0);
    const ReportBand& detail = layout.band(BandKind::detail);
    int top = layout.band(BandKind::header).height;
    const auto [first, last] = pageRows(page);
    for (int row = first; row < last; ++row, top += detail.height)
        for (std::size_t i = 0; i < detail.components.size(); ++i) {
            const ReportComponent& component = detail.components[i];
            components.paint(component, QPoint(0, top),
                             component.kind == ComponentKind::label
                                 ? component.text
                                 : dataText(detailSources_[i], row));
        }
    // The footer sits at the foot of the scaled page however many rows the page held.
    paintLabels(BandKind::footer, bandsHeight_ - layout.band(BandKind::footer).height);
}

ReportRenderer::DataSource ReportRenderer::sourceOf(const ReportComponent& component)
{
    if (component.kind != ComponentKind::dbText)
        return {};
    const auto field = calc::fieldByName(component.field.toStdString());
    // A date, or a field with no display format, takes the table's own text; anything else formats
    // the row's real value with the picture.
    const bool tableText = field == calc::ScheduleField::DATE || component.displayFormat.isEmpty();
    return {field, tableText ? std::string() : component.displayFormat.toStdString()};
}

QString ReportRenderer::dataText(const DataSource& source, int row) const
{
    // An unknown field name, a component that is not a data text, a negative row or a missing
    // table all print nothing.
    if (!source.field || row < 0 || !report_.table)
        return {};
    if (source.picture.empty())
        return QString::fromStdString(
            report_.table->fieldText(row, *source.field, report_.settings));
    return QString::fromStdString(calc::formatFloat(
        source.picture, report_.table->row(row).real(*source.field), report_.settings));
}

QString ReportRenderer::componentText(const ReportComponent& component, int row) const
{
    if (component.kind == ComponentKind::label)
        return component.text;
    // Resolves the source again on each call rather than using the cached detail sources.
    return dataText(sourceOf(component), row);
}

bool printReport(const FilledReport& report, QPagedPaintDevice& device,
                 const RenderProgress& progress)
{
    const ReportRenderer renderer = ReportRenderer::forDevice(report, device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const bool done = renderer.render(painter, device, progress);
    // end() runs even when rendering stopped, and the result is true only if both succeeded.
    return painter.end() && done;
}

} // namespace output
