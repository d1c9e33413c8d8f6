#pragma once

#include "calc/FormatSettings.h"
#include "calc/LoanTotals.h"

#include <QAbstractTableModel>
#include <vector>

namespace window {

// The payments of a loan by calendar year, as a read-only grid shows them:
// the year, its number of payments, the sums paid, of principal and of
// interest, and the balance at its end; amounts with cents and grouping.
class YearTotalsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit YearTotalsModel(const calc::FormatSettings& settings, QObject* parent = nullptr);

    void setYears(std::vector<calc::YearTotals> years);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString text(const calc::YearTotals& year, int column) const;

    calc::FormatSettings settings_;
    std::vector<calc::YearTotals> years_;
};

} // namespace window
