#pragma once

#include <QLabel>
#include <QString>

namespace window {

// A figure beside its caption. A screen reader hears "caption: value", and
// hears it anew when the value changes. A value wider than the label is cut
// with "…" on the side away from its alignment, never bare at the label's
// edge, so that a cut amount does not read as a smaller one; one that wraps
// takes more lines instead.
class FigureLabel : public QLabel {
    Q_OBJECT
public:
    FigureLabel(const QString& caption, QWidget* parent);

    const QString& caption() const { return caption_; }
    void showValue(const QString& value);
    // The value as it shows: whole, or as much of it as fits and "…".
    QString shownText() const;
    // As narrow as "…" (as its longest word when it wraps): a layout gives
    // the figure the room there is, and the figure cuts what does not fit.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace window
