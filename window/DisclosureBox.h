#pragma once

#include <QFrame>
#include <QString>
#include <array>

class QLabel;

namespace window {

// The box of a retail installment contract, framed as the contract frames
// it: the annual percentage rate, the finance charge, the amount financed
// and the total of payments side by side, each under its heading and what
// it means.
class DisclosureBox : public QFrame {
    Q_OBJECT
public:
    explicit DisclosureBox(QWidget* parent = nullptr);

    // The four figures as they read, in the box's order.
    void showFigures(const std::array<QString, 4>& texts);
    // The figures no longer answer the window's inputs, or do again.
    void showOutOfDate(bool outOfDate);

    std::array<QLabel*, 4> figures{};
};

} // namespace window
