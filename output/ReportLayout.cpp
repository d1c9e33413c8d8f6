/*
 * Page geometry, band titles in the user's language, the least height a band may take, and lookups
 * of a component by name across the bands of a layout. Sizes are in thousandths of a millimetre
 * throughout, and detailSpace builds on printableArea, so the margins and orientation reach it
 * too.
 */
#include "ReportLayout.h"

#include <QCoreApplication>
#include <algorithm>

namespace output {

QSize PageSetup::orientedSize() const
{
    // Letter at 215900 by 279401 becomes 279401 by 215900 in landscape.
    return orientation == PageOrientation::landscape ? paperSize.transposed() : paperSize;
}

QRect PageSetup::printableArea() const
{
    // With the default 6350 margins, portrait Letter gives a 203200 by 266701 area whose corner is
    // at 6350, 6350.
    return QRect(QPoint(0, 0), orientedSize()).marginsRemoved(margins);
}

QString bandTitle(BandKind kind)
{
    switch (kind) {
    case BandKind::header:
        return QCoreApplication::translate("output::ReportLayout", "Header");
    case BandKind::detail:
        return QCoreApplication::translate("output::ReportLayout", "Detail");
    case BandKind::footer:
        return QCoreApplication::translate("output::ReportLayout", "Footer");
    }
    // Only a value outside the three kinds gets here; it has no title.
    return {};
}

int ReportBand::lowestBottom() const
{
    int bottom = 0;
    // Top plus height is the edge below the box, one more than QRect's bottom(). A band without
    // components gives 0.
    for (const ReportComponent& component : components)
        bottom = std::max(bottom, component.bounds.top() + component.bounds.height());
    return bottom;
}

ReportComponent* ReportLayout::find(const QString& name)
{
    // The const cast only undoes the const that as_const added, so both overloads share one
    // search.
    return const_cast<ReportComponent*>(std::as_const(*this).find(name));
}

const ReportComponent* ReportLayout::find(const QString& name) const
{
    // Bands are searched header, detail, footer, so if a name repeats, the first match in that
    // order wins.
    for (const auto& band : bands)
        for (const auto& component : band.components)
            if (component.name == name)
                return &component;
    return nullptr;
}

std::optional<BandKind> ReportLayout::bandOf(const QString& name) const
{
    for (const BandKind kind : bandKinds)
        for (const auto& component : band(kind).components)
            if (component.name == name)
                return kind;
    return std::nullopt;
}

int ReportLayout::detailSpace() const
{
    // This is negative when the header and footer together are taller than the printable area.
    return page.printableArea().height() - band(BandKind::header).height -
           band(BandKind::footer).height;
}

} // namespace output
