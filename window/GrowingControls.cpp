#include "GrowingControls.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace window {

namespace {

// A share of the growth in whole pixels, rounded down, so that two halves
// of an odd growth never take more than the room there is.
int part(int growth, double share)
{
    return static_cast<int>(std::floor(growth * share));
}

} // namespace

GrowingControls::GrowingControls(QObject* parent) : QObject(parent) {}

void GrowingControls::addRoot(QWidget& root, QSize designSize)
{
    roots_.emplace_back(&root, designSize);
    root.installEventFilter(this);
}

void GrowingControls::add(QWidget& control, QWidget& reference, Shares shares)
{
    followers_.push_back({&control, control.geometry(), &reference, shares});
    place(followers_.back());
}

void GrowingControls::setShares(const QWidget& control, Shares shares)
{
    for (Follower& follower : followers_)
        if (follower.control == &control) {
            follower.shares = shares;
            place(follower);
        }
}

// The followers of a reference, and theirs in turn: a hidden widget hears of
// its new size only when it shows, and its followers must not wait for it.
void GrowingControls::placeFollowers(const QWidget& reference) const
{
    for (const Follower& follower : followers_)
        if (follower.reference == &reference)
            place(follower);
}

QSize GrowingControls::designSize(const QWidget& reference) const
{
    for (const auto& [root, size] : roots_)
        if (root == &reference)
            return size;
    for (const Follower& follower : followers_)
        if (follower.control == &reference)
            return follower.design.size();
    return reference.size();
}

void GrowingControls::place(const Follower& follower) const
{
    if (!follower.control)
        return;
    const QSize design = designSize(*follower.reference);
    const int wider = std::max(0, follower.reference->width() - design.width());
    const int taller = std::max(0, follower.reference->height() - design.height());
    const Shares& shares = follower.shares;
    follower.control->setGeometry(follower.design.x() + part(wider, shares.moveRight),
                                  follower.design.y() + part(taller, shares.moveDown),
                                  follower.design.width() + part(wider, shares.widen),
                                  follower.design.height() + part(taller, shares.heighten));
    placeFollowers(*follower.control);
}

bool GrowingControls::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        placeFollowers(*static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

} // namespace window
