#pragma once

#include "calc/FormatSettings.h"
#include "calc/ScheduleTable.h"

#include <QAbstractTableModel>

namespace window {

// The schedule table as the grid shows it: one column per field, titled
// with the field's name, reals in the table's text form. Read-only.
class ScheduleModel : public QAbstractTableModel, private calc::ScheduleTable::Listener {
    Q_OBJECT
public:
    ScheduleModel(calc::ScheduleTable& table, const calc::FormatSettings& settings,
                  QObject* parent = nullptr);
    ~ScheduleModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // True while the grid hears of a deleted row: the table has already
    // lost it, so a row number the grid reports then is not yet the table's.
    bool removingRow() const { return removingRow_; }

signals:
    // The table's cursor moved. Sent once the current event is handled, so
    // that a reader walking every row does not move the grid at each one.
    void cursorRowChanged(int row);

private:
    void rowsReset() override;
    void rowRemoved(int row) override;
    void cursorMoved(int row) override;
    void followCursorLater();
    void followCursor();

    calc::ScheduleTable& table_;
    calc::FormatSettings settings_;
    int rowCount_ = 0;
    int indicatorRow_ = -1;
    bool followPending_ = false;
    bool removingRow_ = false;
};

} // namespace window
