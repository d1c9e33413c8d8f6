#pragma once

#include <QComboBox>

namespace window {

// A drop-down list that a screen reader announces by its caption (its
// accessible name, or the text of the label whose buddy it is) and then its
// choice, as it announces an edit field: "Term, per Month". Qt's own lists
// give their choice as their name on Linux.
class CaptionedList : public QComboBox {
    Q_OBJECT
public:
    explicit CaptionedList(QWidget* parent = nullptr);
};

} // namespace window
