#include "ComponentPainter.h"

#include "ReportLayout.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace output {

namespace detail {

int qtAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::center:
        return Qt::AlignHCenter;
    case TextAlignment::right:
        return Qt::AlignRight;
    case TextAlignment::left:
        break;
    }
    return Qt::AlignLeft;
}

// Text is measured on a fine raster so that widths come out the same on
// every screen.
constexpr double measuringDpi = 1200;

} // namespace detail

ComponentPainter::ComponentPainter(QPainter& painter, double unitsPerMicron)
    : painter_(painter), unitsPerMicron_(unitsPerMicron),
      pointScale_(unitsPerMicron * 25400.0 / painter.device()->logicalDpiY())
{}

QRectF ComponentPainter::toDevice(const QRect& microns) const
{
    return QRectF(microns.left() * unitsPerMicron_, microns.top() * unitsPerMicron_,
                  microns.width() * unitsPerMicron_, microns.height() * unitsPerMicron_);
}

QString ComponentPainter::printedFamily(const QString& family)
{
    if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return family;
}

QSize ComponentPainter::measuredText(const ReportFont& font, const QString& text)
{
    QImage device(1, 1, QImage::Format_ARGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(detail::measuringDpi / 0.0254));
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    QFont qfont(printedFamily(font.family));
    qfont.setPointSizeF(font.size);
    qfont.setBold(font.bold);
    const QFontMetricsF metrics(qfont, &device);
    const auto microns = [](double dots) {
        return static_cast<int>(std::ceil(dots / detail::measuringDpi * 25400.0));
    };
    return {microns(metrics.horizontalAdvance(text)), microns(metrics.height())};
}

QRect ComponentPainter::withWidth(QRect box, TextAlignment alignment, int width)
{
    if (alignment == TextAlignment::center)
        box.moveLeft(box.left() + (box.width() - width) / 2);
    else if (alignment == TextAlignment::right)
        box.moveLeft(box.left() + box.width() - width);
    box.setWidth(width);
    return box;
}

QRect ComponentPainter::printedBounds(const ReportComponent& component, const QString& text)
{
    if (component.kind != ComponentKind::label || !component.autoSize)
        return component.bounds;
    return withWidth(component.bounds, component.alignment,
                     measuredText(component.font, text).width());
}

void ComponentPainter::paint(const ReportComponent& component, const QPoint& origin,
                             const QString& text)
{
    const QRectF box = toDevice(component.bounds.translated(origin));
    if (component.kind == ComponentKind::line)
        paintLine(component, box);
    else
        paintText(component, box, text);
}

const ComponentPainter::Font& ComponentPainter::fontFor(const ReportFont& font)
{
    const QString key =
        QStringLiteral("%1|%2|%3").arg(font.family).arg(font.size).arg(int(font.bold));
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        QFont qfont(printedFamily(font.family));
        qfont.setPointSizeF(font.size * pointScale_);
        qfont.setBold(font.bold);
        it = fonts_.insert(key, Font{qfont, QFontMetricsF(qfont, painter_.device())});
    }
    return *it;
}

void ComponentPainter::paintText(const ReportComponent& component, const QRectF& box,
                                 const QString& text)
{
    const Font& font = fontFor(component.font);
    painter_.setFont(font.font);
    painter_.setPen(Qt::black);
    const int flags = detail::qtAlignment(component.alignment) | Qt::AlignTop | Qt::TextSingleLine;
    // A label that sizes itself grows from its anchor; a fixed box cuts off
    // what does not fit across, but never the descenders below it.
    if (component.autoSize || font.metrics.horizontalAdvance(text) <= box.width()) {
        painter_.drawText(box, flags | Qt::TextDontClip, text);
        return;
    }
    painter_.save();
    painter_.setClipRect(box.adjusted(0, -box.height(), 0, box.height()), Qt::IntersectClip);
    painter_.drawText(box, flags | Qt::TextDontClip, text);
    painter_.restore();
}

void ComponentPainter::paintLine(const ReportComponent& component, const QRectF& box)
{
    const double width = component.lineWeight * micronsPerPoint * unitsPerMicron_;
    painter_.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
    if (component.orientation == LineOrientation::vertical)
        painter_.drawLine(QPointF(box.left() + width / 2, box.top()),
                          QPointF(box.left() + width / 2, box.bottom()));
    else
        painter_.drawLine(QPointF(box.left(), box.top() + width / 2),
                          QPointF(box.right(), box.top() + width / 2));
}

} // namespace output
