#pragma once

#include "calc/FormatSettings.h"
#include "calc/OfferFigures.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace window {

// The comparison of deals as a table: a row per figure, a column per deal.
// The best figures of a row show bold with a mark, and a screen reader says
// so; a missing figure reads "none".
class DealTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DealTableModel(QObject* parent = nullptr);

    // Replaces the whole table.
    void show(QStringList headings, std::vector<calc::FigureRow> rows,
              const calc::FormatSettings& settings);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The figure as the table copies it, without the mark.
    QString figureText(int row, int column) const;
    // As the table shows and prints it: an amount with the locale's currency
    // symbol.
    QString shownFigure(int row, int column) const;
    bool isBest(int row, int column) const;
    // The figure as a CSV file takes it; empty where there is none.
    std::string plainFigure(int row, int column) const;
    // The figure's caption as the table shows it.
    QString caption(int row) const;
    // The caption as files and amortize have it.
    std::string englishCaption(int row) const;
    const QStringList& headings() const { return headings_; }

private:
    QStringList headings_;
    std::vector<calc::FigureRow> rows_;
    calc::FormatSettings settings_;
};

} // namespace window
