#pragma once

#include "ReportComponent.h"
#include "TextShaper.h"

#include <unordered_map>

class QPainter;

namespace output {

// Draws components at a scale of device units per thousandth of a
// millimetre, the same way on paper, in a PDF and in the designer.
class ComponentPainter {
public:
    // A text too wide for its fixed box shrinks down to this size before it
    // is cut, unless its font is smaller already.
    static constexpr double smallestPointSize = 6;

    ComponentPainter(QPainter& painter, double unitsPerMicron);

    double unitsPerMicron() const { return unitsPerMicron_; }
    QRectF toDevice(const QRect& microns) const;

    // A label or data text showing `text`, or a line; `origin` is the band's
    // top-left corner in thousandths of a millimetre.
    void paint(const ReportComponent& component, const QPoint& origin, const QString& text);

    // How a text is printed in a box `width` device units wide: its point
    // size and the text itself, cut with an ellipsis only when even the
    // smallest size does not fit.
    struct Fitted {
        double pointSize;
        QString text;
    };
    Fitted fitted(const ReportComponent& component, double width, const QString& text);

    // The family printed for a template's family: Arial's metric twin.
    static QString printedFamily(const QString& family);

private:
    const TextShaper::Font& fontOf(const ReportComponent& component);
    const TextShaper::Font& fontAt(const ReportFont& font, double pointSize);
    void paintText(const ReportComponent& component, const QRectF& box, const QString& text);
    void paintLine(const ReportComponent& component, const QRectF& box);

    QPainter& painter_;
    double unitsPerMicron_;
    double pointScale_; // point sizes as the device must be told them
    TextShaper shaper_;
    // Each component's font, resolved once.
    std::unordered_map<const ReportComponent*, const TextShaper::Font*> fonts_;
};

} // namespace output
