/*
 * Gives the page a report lays out on, either straight from the template's setup or from a
 * device's page layout. The device's paper and margins are turned from millimetres into
 * thousandths, and the template's margins serve as a floor where the paper leaves room.
 */
#include "PrintedPage.h"

#include <QPageLayout>
#include <algorithm>
#include <cmath>

namespace output {

namespace {

int millimetresToMicrons(double millimetres)
{
    // Rounds to the nearest thousandth: 12.7 mm gives 12700, and 0.0004 mm gives 0.
    return static_cast<int>(std::lround(millimetres * 1000.0));
}

QMargins largerOf(const QMargins& a, const QMargins& b)
{
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()),
            std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())};
}

} // namespace

PrintedPage PrintedPage::of(const PageSetup& page)
{
    return {page.orientedSize(), page.margins};
}

PrintedPage PrintedPage::of(const QPageLayout& device, const PageSetup& least)
{
    const QSizeF paper = device.fullRect(QPageLayout::Millimeter).size();
    const QMarginsF margins = device.margins(QPageLayout::Millimeter);
    PrintedPage page{{millimetresToMicrons(paper.width()), millimetresToMicrons(paper.height())},
                     {millimetresToMicrons(margins.left()), millimetresToMicrons(margins.top()),
                      millimetresToMicrons(margins.right()),
                      millimetresToMicrons(margins.bottom())}};
    // Device margins below the template's are raised to them. If that leaves no printable area, as
    // on a small paper with wide template margins, the device's own margins are kept instead.
    const PrintedPage kept{page.size, largerOf(page.margins, least.margins)};
    return kept.printableArea().isEmpty() ? page : kept;
}

QRect PrintedPage::printableArea() const
{
    // Margins that meet or cross leave an empty rectangle, which the device overload above tests
    // for.
    return QRect(QPoint(0, 0), size).marginsRemoved(margins);
}

} // namespace output
