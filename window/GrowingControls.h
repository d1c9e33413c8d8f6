#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace window {

// Controls placed in pixels at a design size that take the room a larger
// window gives them. Each follows a reference widget (its container, or a
// tab widget whose pages it sits on): it moves and grows by shares of how
// far the reference has grown past its design size, and never shrinks below
// its design geometry, so that at the design size every control stays where
// it was placed.
class GrowingControls : public QObject {
    Q_OBJECT
public:
    // Shares of the reference's growth, each 0, a half or 1: a control that
    // moves by a half and one that grows by a half split the room between
    // them.
    struct Shares {
        double moveRight = 0;
        double moveDown = 0;
        double widen = 0;
        double heighten = 0;
    };

    explicit GrowingControls(QObject* parent = nullptr);

    // A reference that follows nothing itself, at its design size.
    void addRoot(QWidget& root, QSize designSize);
    // A control at its current (design) geometry, following reference, a
    // root or a control added before it; placed at once for the reference's
    // present size.
    void add(QWidget& control, QWidget& reference, Shares shares);
    // A control added before takes other shares from now on, and is placed
    // again at once.
    void setShares(const QWidget& control, Shares shares);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Follower {
        QPointer<QWidget> control;
        QRect design;
        const QWidget* reference;
        Shares shares;
    };
    QSize designSize(const QWidget& reference) const;
    void place(const Follower& follower) const;
    void placeFollowers(const QWidget& reference) const;

    std::vector<std::pair<const QWidget*, QSize>> roots_;
    std::vector<Follower> followers_;
};

} // namespace window
