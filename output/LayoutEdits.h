#pragma once

#include "ReportLayout.h"

#include <QPoint>
#include <QSize>
#include <functional>

namespace output {

// The designer's edits of a layout. Each returns the whole new layout and
// keeps it one the template file takes back: components inside the width
// of the page, bands that fit on one page together, component names unique.
// Lengths are thousandths of a millimetre.

// The detail band must keep some height, or no row would ever print.
inline constexpr int minDetailHeight = 1000;

// The room a band gives its components: the printable width and its height.
QSize bandArea(const ReportLayout& layout, BandKind band);
// The band's height, no taller than the page leaves beside the other two.
ReportLayout withBandHeight(ReportLayout layout, BandKind band, int height);

// The component's top-left corner moved, kept inside its band.
ReportLayout movedTo(ReportLayout layout, const QString& name, QPoint topLeft);
// The component's size changed from its top-left corner, no wider than the
// room to the band's right edge and no taller than the room to its bottom
// (nor smaller than it was for either reason). A label given a width no
// longer sizes itself to its text.
ReportLayout resizedTo(ReportLayout layout, const QString& name, QSize size);

// Changes properties of a component. A label that sizes itself to its text
// takes the size of a new text or font, growing from its aligned edge.
ReportLayout withChanged(ReportLayout layout, const QString& name,
                         const std::function<void(ReportComponent&)>& edit);

// A new component of a kind with the next free name of that kind ("ppLabel3",
// user name "Label3"), at the top-left corner of its band.
ReportComponent newComponent(const ReportLayout& layout, ComponentKind kind);
ReportLayout withAdded(ReportLayout layout, BandKind band, const ReportComponent& component);
ReportLayout withRemoved(ReportLayout layout, const QString& name);

} // namespace output
