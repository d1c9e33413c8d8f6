#pragma once

#include "ReportComponent.h"
#include "TextShaper.h"

#include <QImage>

namespace output {

// Texts as they print, measured on a fine raster so that sizes come out the
// same on every screen, in thousandths of a millimetre.
class TextMeasurer {
public:
    TextMeasurer();

    // The size of a text on one line.
    QSize size(const ReportFont& font, const QString& text);
    // Where a component prints showing `text`: a label that sizes itself
    // takes the text's width, growing from its aligned edge.
    QRect printedBounds(const ReportComponent& component, const QString& text);

    // A box of a new width with its aligned edge, or its centre, in place.
    static QRect withWidth(QRect box, TextAlignment alignment, int width);

private:
    QImage device_;
    TextShaper shaper_;
};

} // namespace output
