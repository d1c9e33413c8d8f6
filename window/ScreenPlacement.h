#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace window {

// Where a window's frame, wanted at wantedFrame, lies within the available
// area of a screen: where it is wanted when it fits, otherwise moved just
// enough to fit; a frame larger than the area is put at the area's left or
// top edge.
QPoint fittedPosition(const QRect& wantedFrame, const QRect& available);

// Moves a top-level window so that its frame, of frameSize, is at wanted,
// or as near to it as keeps the window within the available area of the
// screen there (taskbars and panels left out).
void placeOnScreen(QWidget& window, QPoint wanted, QSize frameSize);

// Moves a shown window as little as brings its frame back within the
// available area of its screen; a window that lies within it stays.
void keepOnScreen(QWidget& window);

} // namespace window
