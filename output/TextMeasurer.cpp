#include "TextMeasurer.h"

#include "ComponentPainter.h"

#include <cmath>

namespace output {

namespace {

constexpr double measuringDpi = 1200;

int dotsToMicrons(double dots)
{
    return static_cast<int>(std::ceil(dots / measuringDpi * 25400.0));
}

QImage measuringDevice()
{
    QImage device(1, 1, QImage::Format_ARGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(measuringDpi / 0.0254));
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    return device;
}

} // namespace

TextMeasurer::TextMeasurer() : device_(measuringDevice()), shaper_(&device_) {}

QSize TextMeasurer::size(const ReportFont& font, const QString& text)
{
    const TextShaper::Font& printed =
        shaper_.font(ComponentPainter::printedFamily(font.family), font.size, font.bold);
    return {dotsToMicrons(shaper_.shaped(printed, text).width()),
            dotsToMicrons(printed.metrics.height())};
}

QRect TextMeasurer::printedBounds(const ReportComponent& component, const QString& text)
{
    if (component.kind != ComponentKind::label || !component.autoSize)
        return component.bounds;
    return withWidth(component.bounds, component.alignment, size(component.font, text).width());
}

QRect TextMeasurer::withWidth(QRect box, TextAlignment alignment, int width)
{
    if (alignment == TextAlignment::center)
        box.moveLeft(box.left() + (box.width() - width) / 2);
    else if (alignment == TextAlignment::right)
        box.moveLeft(box.left() + box.width() - width);
    box.setWidth(width);
    return box;
}

} // namespace output
