#include "OutOfDate.h"

#include <QGraphicsColorizeEffect>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace window {

namespace {

// The palette a widget had before it was greyed, so that it gets back
// exactly what it had, inherited colours included.
constexpr char currentPalette[] = "calvorinCurrentPalette";

} // namespace

void greyOutOfDate(QWidget& widget, bool outOfDate)
{
    const QVariant saved = widget.property(currentPalette);
    if (!outOfDate) {
        if (saved.isValid())
            widget.setPalette(saved.value<QPalette>());
        widget.setProperty(currentPalette, QVariant());
        return;
    }
    if (saved.isValid())
        return;
    widget.setProperty(currentPalette, widget.palette());
    QPalette grey = widget.palette();
    // The selection too: a bright row in a dimmed grid would still look
    // current.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            grey.setColor(group, role, grey.color(QPalette::Disabled, role));
    widget.setPalette(grey);
}

void fadeOutOfDate(QWidget& widget, bool outOfDate)
{
    if (!outOfDate) {
        widget.setGraphicsEffect(nullptr);
        return;
    }
    if (widget.graphicsEffect())
        return;
    // Drawn in greys rather than see-through: what lies under a page is not
    // painted again, and would show through it.
    auto* fade = new QGraphicsColorizeEffect(&widget);
    fade->setColor(Qt::lightGray);
    widget.setGraphicsEffect(fade);
}

} // namespace window
