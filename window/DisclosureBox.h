#pragma once

#include <QFrame>
#include <QString>
#include <array>

namespace window {

class FigureLabel;

// The box of a retail installment contract, framed as the contract frames
// it: the annual percentage rate, the finance charge, the amount financed
// and the total of payments side by side, each under its heading and what
// it means. A screen reader hears each figure after its heading, and how it
// is counted.
class DisclosureBox : public QFrame {
    Q_OBJECT
public:
    explicit DisclosureBox(QWidget* parent = nullptr);

    // The four figures as they read, in the box's order.
    void showFigures(const std::array<QString, 4>& texts);
    // The figures no longer answer the window's inputs, or do again.
    void showOutOfDate(bool outOfDate);

private:
    std::array<FigureLabel*, 4> figures_{};
};

} // namespace window
