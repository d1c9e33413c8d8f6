#pragma once

#include "ReportComponent.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

class QPainter;

namespace output {

// Draws components at a scale of device units per thousandth of a
// millimetre, the same way on paper, in a PDF and in the designer.
class ComponentPainter {
public:
    ComponentPainter(QPainter& painter, double unitsPerMicron);

    double unitsPerMicron() const { return unitsPerMicron_; }
    QRectF toDevice(const QRect& microns) const;

    // A label or data text showing `text`, or a line; `origin` is the band's
    // top-left corner in thousandths of a millimetre.
    void paint(const ReportComponent& component, const QPoint& origin, const QString& text);

    // The family printed for a template's family: Arial's metric twin.
    static QString printedFamily(const QString& family);
    // The size of a text on one line, in thousandths of a millimetre.
    static QSize measuredText(const ReportFont& font, const QString& text);
    // A box of a new width with its aligned edge, or its centre, in place.
    static QRect withWidth(QRect box, TextAlignment alignment, int width);
    // Where a component prints showing `text`: a label that sizes itself
    // takes the text's width, growing from its aligned edge.
    static QRect printedBounds(const ReportComponent& component, const QString& text);

private:
    struct Font {
        QFont font;
        QFontMetricsF metrics;
    };
    const Font& fontFor(const ReportFont& font);
    void paintText(const ReportComponent& component, const QRectF& box, const QString& text);
    void paintLine(const ReportComponent& component, const QRectF& box);

    QPainter& painter_;
    double unitsPerMicron_;
    double pointScale_; // point sizes as the device must be told them
    QHash<QString, Font> fonts_;
};

} // namespace output
