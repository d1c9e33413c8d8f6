#pragma once

#include "FilledReport.h"
#include "PrintedPage.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace output {

class ComponentPainter;

// Told after each page; returning false stops the rendering.
using RenderProgress = std::function<bool(int pagesDone, int pageCount)>;

// Lays the report out on the pages of one paper: the header at the top of
// every page, as many whole detail bands as fit below it, one per schedule
// row from the first to the last, and the footer at the bottom of every
// page, all inside the page's margins.
class ReportRenderer {
public:
    // Pages of the template's own paper.
    explicit ReportRenderer(const FilledReport& report);
    ReportRenderer(const FilledReport& report, const PrintedPage& page);
    // Pages of the device's page layout as it stands.
    static ReportRenderer forDevice(const FilledReport& report, const QPagedPaintDevice& device);

    const PrintedPage& page() const { return page_; }
    // The scale the bands print at: 1, unless the page is too short for the
    // header, one detail band and the footer, or too narrow for the widest
    // component; then all of it shrinks alike rather than be cut.
    double fit() const { return fit_; }
    int rowsPerPage() const { return rowsPerPage_; }
    int pageCount() const;
    // The rows [first, last) printed on a page.
    std::pair<int, int> pageRows(int page) const;

    // Paints every page with a painter already open on the device this
    // renderer was made for. False when the progress callback stopped it or
    // the device refused a new page.
    bool render(QPainter& painter, QPagedPaintDevice& device,
                const RenderProgress& progress = {}) const;

    // What a component shows for a row: a label its text, a data text the
    // row's field in its display format.
    QString componentText(const ReportComponent& component, int row) const;

private:
    // Where a data text's value comes from, resolved once per layout.
    struct DataSource {
        std::optional<calc::ScheduleField> field;
        std::string picture; // empty for the table's own text
    };
    static DataSource sourceOf(const ReportComponent& component);
    QString dataText(const DataSource& source, int row) const;

    bool paintPages(ComponentPainter& components, QPagedPaintDevice& device,
                    const RenderProgress& progress) const;
    void paintPage(ComponentPainter& components, int page) const;

    const FilledReport& report_;
    PrintedPage page_;
    double fit_;
    // The printable height in the bands' own thousandths of a millimetre.
    int bandsHeight_;
    int rowsPerPage_;
    // Those of the detail band's components, in its order.
    std::vector<DataSource> detailSources_;
};

// Paginates for the device's page layout as it stands and paints every page.
bool printReport(const FilledReport& report, QPagedPaintDevice& device,
                 const RenderProgress& progress = {});

} // namespace output
