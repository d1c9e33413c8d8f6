#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAbstractItemModel;
class QTableView;

namespace window {

// Copying from a grid: Ctrl+C and a context menu "Copy" put the grid's
// selected rows on the clipboard, as a spreadsheet pastes them into columns.
// Lives as long as its grid.
class GridCopy : public QObject {
    Q_OBJECT
public:
    explicit GridCopy(QTableView* grid);

    // The column titles, then one line per row, cells as the grid displays
    // them, separated by tabs. A tab or line break inside a cell becomes a
    // space.
    static QString tabSeparatedRows(const QAbstractItemModel& model, const QList<int>& rows);

    // Puts the selected rows, in grid order, on the clipboard; every row
    // when none is selected. An empty grid leaves the clipboard as it is.
    void copyRows() const;
    // Every row of the model, whatever is selected; the same otherwise.
    static void copyEveryRow(const QAbstractItemModel& model);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void copy(const QAbstractItemModel& model, const QList<int>& rows);

    QTableView* grid_;
};

} // namespace window
