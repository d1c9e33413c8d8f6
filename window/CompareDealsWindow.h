#pragma once

#include "calc/Cents.h"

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
// a column each, in the order the windows opened, the best figures marked.
// It follows the windows as they compute, open, close and are renamed.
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
    // figure, cells separated by tabs, figures as shown without the marks.
    QString tabSeparatedText() const;
    // The table as a CSV file: "figure" and the headings, then a line per
    // figure with its plain figures, empty where there is none.
    std::string csvText() const;
    // Puts tabSeparatedText() on the clipboard.
    void copyTable() const;
    // Asks for a file and writes csvText() to it, whole or not at all.
    void exportCsv();
    // Draws the table, marks included, on one page of the device: landscape
    // for more than four deals, scaled down when it is larger than the page.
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

    // As large as the whole table, within the screen.
    void fitTable();

    DealTableModel* model_;
    QTableView* table_;
    QLabel* emptyNote_;
    std::vector<FoundBreakEven> breakEvens_; // those of the table shown
};

} // namespace window
