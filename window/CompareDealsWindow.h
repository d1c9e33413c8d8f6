#pragma once

#include "calc/Cents.h"

#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPagedPaintDevice;
class QTableView;

namespace window {

class CalculatorWindow;
class DealTableModel;

// "Compare Deals": the deal of every calculator window that has computed,
// a column each, in the order the windows opened, the best figures marked,
// under a line that names the cheapest and by how much it beats the next.
// It follows the windows as they compute, open, close and are renamed; a
// deal whose loan changed since it computed is dimmed, without marks.
class CompareDealsWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the program's one Compare Deals window, made on first use, and
    // brings it to the front.
    static CompareDealsWindow& showFrom(CalculatorWindow& opener);

    explicit CompareDealsWindow(QWidget* parent = nullptr);
    ~CompareDealsWindow() override;

    // Builds the table anew from the windows as they are now.
    void refresh();
    // The table as a spreadsheet pastes it: the headings, then a line per
    // figure, cells separated by tabs, figures as shown with their marks,
    // and last what the mark means.
    QString tabSeparatedText() const;
    // The table as a CSV file: "figure" and the headings, then a line per
    // figure with its plain figures, empty where there is none.
    std::string csvText() const;
    // Puts tabSeparatedText() on the clipboard.
    void copyTable() const;
    // Asks for a file and writes csvText() to it, whole or not at all.
    void exportCsv();
    // Draws the cheapest's line, the table, marks included, and what the
    // mark means on one page of the device: landscape for more than four
    // deals, scaled down when it is larger than the page.
    void paintTable(QPagedPaintDevice& device) const;
    // Asks for a printer (or a PDF file, which the print dialog offers) and
    // prints the table on one page.
    void printTable();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A break-even rate found for a window's computation against a
    // ceiling: most updates change one deal, and the others' searches need
    // not run again.
    struct FoundBreakEven {
        int window; // its number
        int computation;
        calc::Cents ceiling;
        std::optional<long double> rate;
    };

    // As large as the whole table, within the screen: the window's own
    // size, which it keeps as deals come and go until the user resizes it.
    void fitTable();
    void resizeToWholeTable();

    DealTableModel* model_;
    QTableView* table_;
    QLabel* emptyNote_;
    QLabel* verdict_;
    QLabel* legend_;
    QSize fittedSize_;                       // the size fitTable gave last
    std::vector<FoundBreakEven> breakEvens_; // those of the table shown
};

} // namespace window
