#pragma once

#include "ReportLayout.h"

#include <QWidget>
#include <optional>
#include <utility>

namespace output {

class LayoutEditor;

// The page as the designer shows it: the header, detail and footer bands
// stacked at their printed size, each followed by a bar with its name, and
// the components where they print. A component is selected by a click,
// moved by dragging it or with the arrow keys, resized by dragging its
// right or bottom edge or with Shift and the arrow keys, and deleted with
// Delete; dragging a band's bar sets the band's height.
class DesignerCanvas : public QWidget {
    Q_OBJECT
public:
    // Thousandths of a millimetre moved or resized by one arrow key.
    static constexpr int keyStep = 250;
    static constexpr int barHeight = 16;

    explicit DesignerCanvas(LayoutEditor& editor, QWidget* parent = nullptr);

    QString selected() const { return selected_; }
    // The band new components go to: that of the last click.
    BandKind currentBand() const { return band_; }
    // Where in that band the last click fell on no component, in thousandths
    // of a millimetre from its corner; a new component goes there once.
    std::optional<QPoint> takeClickedPlace() { return std::exchange(clickedPlace_, std::nullopt); }
    void select(const QString& name);

    // Pixels per thousandth of a millimetre.
    double scale() const;
    QRect bandRect(BandKind band) const;
    // The bar under a band; dragging it moves the band's bottom edge.
    QRect barRect(BandKind band) const;
    QRect componentRect(const QString& name) const;

    // Shows the report's layout again after it changed.
    void layoutChanged();

    QSize sizeHint() const override;

signals:
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Grip { none, move, right, bottom, corner, bar };
    struct Drag {
        Grip grip = Grip::none;
        BandKind band = BandKind::header;
        QPoint start;
        ReportLayout preview;
    };

    const ReportLayout& shown() const;
    int bandTop(BandKind band) const;
    int pixels(int microns) const;
    int microns(int pixels) const;
    Grip gripAt(QPoint pos, BandKind& band) const;
    QString componentAt(QPoint pos, BandKind& band) const;
    ReportLayout dragged(const Drag& drag, QPoint pos) const;
    void paintBand(QPainter& painter, BandKind band) const;
    void paintSelection(QPainter& painter) const;
    bool editSelected(const QKeyEvent& event);

    LayoutEditor& editor_;
    QString selected_;
    BandKind band_ = BandKind::header;
    std::optional<QPoint> clickedPlace_;
    std::optional<Drag> drag_;
};

} // namespace output
