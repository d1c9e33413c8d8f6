#include "ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace window {

namespace {

// The start of a span of this length at wanted, moved back just enough to
// end within [low, high), but never before low.
int fittedStart(int wanted, int length, int low, int high)
{
    return std::max(low, std::min(wanted, high - length));
}

QScreen* screenFor(const QWidget& window, QPoint at)
{
    if (QScreen* screen = QGuiApplication::screenAt(at))
        return screen;
    if (QScreen* screen = window.screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

QPoint fittedPosition(const QRect& wantedFrame, const QRect& available)
{
    return {fittedStart(wantedFrame.left(), wantedFrame.width(), available.left(),
                        available.left() + available.width()),
            fittedStart(wantedFrame.top(), wantedFrame.height(), available.top(),
                        available.top() + available.height())};
}

void placeOnScreen(QWidget& window, QPoint wanted, QSize frameSize)
{
    const QScreen* screen = screenFor(window, wanted);
    window.move(screen ? fittedPosition(QRect(wanted, frameSize), screen->availableGeometry())
                       : wanted);
}

void keepOnScreen(QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QScreen* screen = screenFor(window, frame.topLeft());
    if (!screen)
        return;
    const QPoint fitted = fittedPosition(frame, screen->availableGeometry());
    if (fitted != frame.topLeft())
        window.move(fitted);
}

} // namespace window
