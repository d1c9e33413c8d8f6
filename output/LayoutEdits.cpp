/*
 * Free functions take a layout by value and return an edited copy, so the canvas can preview a
 * change without touching the report. Boxes are placed from the band's top-left corner in
 * thousandths of a millimetre. Moves and resizes keep a box within the band's area (printable
 * width by band height). A band's height is clamped between its lowest component bottom and what
 * the page leaves after the other bands. New components get a free name and a free place, and
 * adding one can grow its band to hold it.
 */
#include "LayoutEdits.h"

#include "TextMeasurer.h"

#include <algorithm>
#include <map>
#include <vector>

namespace output {

namespace {

void fitToText(ReportComponent& label, const ReportComponent& before)
{
    // Only an auto-sized label whose text or font changed is measured again.
    if (label.kind != ComponentKind::label || !label.autoSize ||
        (label.text == before.text && label.font == before.font))
        return;
    const QSize size = TextMeasurer().size(label.font, label.text);
    QRect& box = label.bounds;
    box = TextMeasurer::withWidth(box, label.alignment, size.width());
    box.setHeight(size.height());
    // Growing toward an aligned edge can push the left edge below zero, so it is clamped back to
    // the band.
    box.moveLeft(std::max(0, box.left()));
}

// The bound a length may reach: the room left, but never less than the
// length already has.
int room(int available, int current)
{
    // With 3000 available and a current length of 5000, the bound is 5000: a box already over the
    // edge can shrink but is never forced smaller. Negative room gives 0 or the current length.
    return std::max({0, available, current});
}

// The tallest a band may be beside the other two.
int maxBandHeight(const ReportLayout& layout, BandKind band)
{
    int others = 0;
    for (const BandKind kind : bandKinds)
        if (kind != band)
            others += layout.band(kind).height;
    // This can be negative when the other bands already fill the page.
    return layout.page.printableArea().height() - others;
}

} // namespace

QSize bandArea(const ReportLayout& layout, BandKind band)
{
    return {layout.page.printableArea().width(), layout.band(band).height};
}

ReportLayout withBandHeight(ReportLayout layout, BandKind band, int height)
{
    // A detail band already lower than the least keeps what it has.
    const int least =
        std::max(band == BandKind::detail ? std::min(minDetailHeight, layout.band(band).height) : 0,
                 layout.band(band).lowestBottom());
    layout.band(band).height =
        std::clamp(height, least, std::max(least, maxBandHeight(layout, band)));
    return layout;
}

ReportLayout movedTo(ReportLayout layout, const QString& name, QPoint topLeft)
{
    const auto band = layout.bandOf(name);
    if (!band)
        return layout;
    const QSize area = bandArea(layout, *band);
    QRect& box = layout.find(name)->bounds;
    // A box wider or taller than the band gets an upper bound of 0, which pins it to the band's
    // left or top edge.
    box.moveTo(std::clamp(topLeft.x(), 0, std::max(0, area.width() - box.width())),
               std::clamp(topLeft.y(), 0, std::max(0, area.height() - box.height())));
    return layout;
}

ReportLayout resizedTo(ReportLayout layout, const QString& name, QSize size)
{
    const auto band = layout.bandOf(name);
    if (!band)
        return layout;
    const QSize area = bandArea(layout, *band);
    ReportComponent& component = *layout.find(name);
    QRect& box = component.bounds;
    const int width = std::clamp(size.width(), 0, room(area.width() - box.left(), box.width()));
    const int height = std::clamp(size.height(), 0, room(area.height() - box.top(), box.height()));
    // A changed width turns auto-sizing off, so later text edits keep the hand-set width; a change
    // of height alone leaves it on.
    if (width != box.width())
        component.autoSize = false;
    box.setSize({width, height});
    return layout;
}

ReportLayout withChanged(ReportLayout layout, const QString& name,
                         const std::function<void(ReportComponent&)>& edit)
{
    if (ReportComponent* component = layout.find(name)) {
        const ReportComponent before = *component;
        edit(*component);
        fitToText(*component, before);
    }
    return layout;
}

ReportComponent newComponent(const ReportLayout& layout, ComponentKind kind)
{
    static const std::map<ComponentKind, QString> prefixes = {
        {ComponentKind::label, QStringLiteral("Label")},
        {ComponentKind::dbText, QStringLiteral("DBText")},
        {ComponentKind::line, QStringLiteral("Line")}};
    const QString& prefix = prefixes.at(kind);
    ReportComponent component;
    component.kind = kind;
    // Numbers are tried from 1 up, so after Label1 is deleted the next label takes its number
    // again.
    for (int number = 1;; ++number) {
        component.userName = prefix + QString::number(number);
        component.name = QStringLiteral("pp") + component.userName;
        if (!layout.find(component.name))
            break;
    }
    switch (kind) {
    case ComponentKind::label:
        component.text = component.userName;
        component.autoSize = true;
        component.bounds.setSize(TextMeasurer().size(component.font, component.text));
        break;
    case ComponentKind::dbText:
        component.field = QStringLiteral("DATE");
        component.bounds.setSize({17198, 3969});
        break;
    case ComponentKind::line:
        component.bounds.setSize({50800, 1058});
        break;
    }
    return component;
}

std::optional<QPoint> freePlace(const ReportLayout& layout, BandKind band, QSize size)
{
    const QSize area = bandArea(layout, band);
    const auto& components = layout.band(band).components;
    // A free place touches the band's edges or the far edges of components.
    std::vector<int> tops{0};
    for (const ReportComponent& c : components)
        tops.push_back(c.bounds.top() + c.bounds.height());
    std::sort(tops.begin(), tops.end());
    for (const int top : tops) {
        if (top + size.height() > area.height())
            break;
        // What lies across the rows the box would take, left to right.
        std::vector<std::pair<int, int>> taken;
        for (const ReportComponent& c : components)
            if (c.bounds.top() < top + size.height() && top < c.bounds.top() + c.bounds.height())
                taken.emplace_back(c.bounds.left(), c.bounds.left() + c.bounds.width());
        std::sort(taken.begin(), taken.end());
        int left = 0;
        for (const auto& [start, end] : taken) {
            // With taken spans [0,5000] and [8000,12000] and a width of 2000, left becomes 5000,
            // and 8000 ≥ 7000 stops the scan, giving x = 5000.
            if (start >= left + size.width())
                break;
            left = std::max(left, end);
        }
        if (left + size.width() <= area.width())
            return QPoint(left, top);
    }
    return std::nullopt;
}

ReportLayout withAdded(ReportLayout layout, BandKind band, ReportComponent component,
                       std::optional<QPoint> at)
{
    if (!at)
        at = freePlace(layout, band, component.bounds.size());
    layout.band(band).components.push_back(component);
    // With no free place, the component goes to (0,0), clamped into the band by movedTo.
    layout = movedTo(std::move(layout), component.name, at.value_or(QPoint(0, 0)));
    // The height limit is the larger of the band's current height and the most the page allows it.
    const int room = std::max(layout.band(band).height, maxBandHeight(layout, band));
    QRect& box = layout.find(component.name)->bounds;
    box.setHeight(std::min(box.height(), room - box.top()));
    int& height = layout.band(band).height;
    // The band grows so that its height reaches the new component's bottom.
    height = std::max(height, box.top() + box.height());
    return layout;
}

ReportLayout withRemoved(ReportLayout layout, const QString& name)
{
    // The name is erased from every band; an unknown name leaves the layout unchanged.
    for (ReportBand& band : layout.bands)
        std::erase_if(band.components,
                      [&](const ReportComponent& component) { return component.name == name; });
    return layout;
}

} // namespace output
