#include "ComponentPainter.h"

#include "ReportLayout.h"

#include <QPainter>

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

} // namespace detail

ComponentPainter::ComponentPainter(QPainter& painter, double unitsPerMicron)
    : painter_(painter), unitsPerMicron_(unitsPerMicron),
      pointScale_(unitsPerMicron * 25400.0 / painter.device()->logicalDpiY())
{
}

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
