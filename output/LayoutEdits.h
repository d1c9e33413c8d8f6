#pragma once

#include "ReportLayout.h"

#include <QPoint>
#include <QSize>
#include <functional>
#include <optional>

namespace output {

// The designer's edits of a layout. Each returns the whole new layout and
// keeps it one the template file takes back: components inside the width
// of the page, bands that fit on one page together, component names unique.
// Lengths are thousandths of a millimetre.

// The detail band must keep some height, or no row would ever print.
inline constexpr int minDetailHeight = 1000;

// The room a band gives its components: the printable width and its height.
QSize bandArea(const ReportLayout& layout, BandKind band);
// The band's height, no taller than the page leaves beside the other two
// and no shorter than its components reach.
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
// user name "Label3").
ReportComponent newComponent(const ReportLayout& layout, ComponentKind kind);
// The first place, from the band's top and then from its left, where a box
// of a size lies inside the band over none of its components.
std::optional<QPoint> freePlace(const ReportLayout& layout, BandKind band, QSize size);
// The component added to a band at a point, or at the first free place,
// or else at the band's top-left corner. The band grows to hold it where
// the page leaves room, and the component is cut to the band where not.
ReportLayout withAdded(ReportLayout layout, BandKind band, ReportComponent component,
                       std::optional<QPoint> at = std::nullopt);
ReportLayout withRemoved(ReportLayout layout, const QString& name);

} // namespace output
