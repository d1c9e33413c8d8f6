#include "ComponentPainter.h"

#include "ReportLayout.h"

#include <QPainter>
#include <cmath>

namespace output {

namespace {

// Where a text too wide even at the smallest size is cut: away from the
// side it is aligned to, so that its aligned end stays; a centred one
// keeps its start.
Qt::TextElideMode cutSide(TextAlignment alignment)
{
    return alignment == TextAlignment::right ? Qt::ElideLeft : Qt::ElideRight;
}

// Shrunk sizes go in tenths of a point, so that a long schedule of wide
// amounts asks for a few fonts rather than one for each amount.
double tenthsBelow(double pointSize)
{
    return std::floor(pointSize * 10) / 10;
}

} // namespace

ComponentPainter::ComponentPainter(QPainter& painter, double unitsPerMicron)
    : painter_(painter), unitsPerMicron_(unitsPerMicron),
      pointScale_(unitsPerMicron * 25400.0 / painter.device()->logicalDpiY()),
      shaper_(painter.device())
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

void ComponentPainter::paint(const ReportComponent& component, const QPoint& origin,
                             const QString& text)
{
    const QRectF box = toDevice(component.bounds.translated(origin));
    if (component.kind == ComponentKind::line)
        paintLine(component, box);
    else
        paintText(component, box, text);
}

const TextShaper::Font& ComponentPainter::fontAt(const ReportFont& font, double pointSize)
{
    return shaper_.font(printedFamily(font.family), pointSize * pointScale_, font.bold);
}

const TextShaper::Font& ComponentPainter::fontOf(const ReportComponent& component)
{
    auto [it, added] = fonts_.try_emplace(&component, nullptr);
    if (added)
        it->second = &fontAt(component.font, component.font.size);
    return *it->second;
}

ComponentPainter::Fitted ComponentPainter::fitted(const ReportComponent& component, double width,
                                                  const QString& text)
{
    const double smallest = std::min(smallestPointSize, component.font.size);
    const auto widthAt = [&](double size) {
        return shaper_.shaped(fontAt(component.font, size), text).width();
    };
    double size = component.font.size;
    double textWidth = widthAt(size);
    // Widths follow the size nearly in proportion; another guess or two
    // makes up for the rest.
    for (int guess = 0; guess < 3 && textWidth > width && size > smallest; ++guess) {
        size = std::max(smallest, tenthsBelow(size * width / textWidth));
        textWidth = widthAt(size);
    }
    if (textWidth > width && size > smallest) {
        size = smallest;
        textWidth = widthAt(size);
    }
    if (textWidth <= width)
        return {size, text};
    const QFontMetricsF& metrics = fontAt(component.font, smallest).metrics;
    return {smallest, metrics.elidedText(text, cutSide(component.alignment), width)};
}

void ComponentPainter::paintText(const ReportComponent& component, const QRectF& box,
                                 const QString& text)
{
    if (text.isEmpty())
        return;
    const TextShaper::Font& font = fontOf(component);
    const TextShaper::Shaped* shaped = &shaper_.shaped(font, text);
    double top = box.top();
    // A label that sizes itself grows from its anchor; a fixed box never
    // shows a text it cannot hold as some other text.
    if (!component.autoSize && shaped->width() > box.width()) {
        const Fitted fit = fitted(component, box.width(), text);
        const TextShaper::Font& smaller = fontAt(component.font, fit.pointSize);
        // On the baseline of the texts beside it.
        top += font.metrics.ascent() - smaller.metrics.ascent();
        shaped = &shaper_.shaped(smaller, fit.text);
    }
    double left = box.left();
    if (component.alignment == TextAlignment::right)
        left = box.right() - shaped->width();
    else if (component.alignment == TextAlignment::center)
        left = box.center().x() - shaped->width() / 2;
    painter_.setPen(Qt::black);
    shaped->draw(painter_, QPointF(left, top));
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
