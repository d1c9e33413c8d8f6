#pragma once

#include <QComboBox>

namespace window {

// A drop-down list that a screen reader announces by its caption (its
// accessible name, or the text of the label whose buddy it is) and then its
// choice, as it announces an edit field: "Term, per Month". Qt's own lists
// give their choice as their name on Linux.
//
// Its text may also reach a few pixels closer to the arrow than the style
// lets it, so that "per Month" fits the list's design width of 73 pixels.
class CaptionedList : public QComboBox {
    Q_OBJECT
public:
    explicit CaptionedList(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace window
