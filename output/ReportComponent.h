#pragma once

#include <QRect>
#include <QString>

namespace output {

enum class ComponentKind { label, dbText, line };
enum class TextAlignment { left, center, right };
enum class LineOrientation { horizontal, vertical };

struct ReportFont {
    QString family = QStringLiteral("Arial");
    double size = 10; // points
    bool bold = false;

    friend bool operator==(const ReportFont&, const ReportFont&) = default;
};

// One printable element of a band. Positions are in thousandths of a
// millimetre from the band's top-left corner.
struct ReportComponent {
    ComponentKind kind = ComponentKind::label;
    QString name;     // the component name the program addresses, e.g. "ppLabel10"
    QString userName; // the name the designer shows, e.g. "Label10"
    QRect bounds;

    // Labels and data texts.
    ReportFont font;
    TextAlignment alignment = TextAlignment::left;
    // Labels.
    QString text;
    bool autoSize = false; // the label takes the width of its text
    // Data texts.
    QString field;
    QString displayFormat; // a number picture; empty for the table's own text
    // Lines, drawn along the top edge (horizontal) or left edge (vertical).
    double lineWeight = 0.75; // points
    LineOrientation orientation = LineOrientation::horizontal;

    friend bool operator==(const ReportComponent&, const ReportComponent&) = default;
};

} // namespace output
