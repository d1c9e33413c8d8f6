#pragma once

#include "calc/FormatSettings.h"
#include "calc/OfferFigures.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace window {

// The comparison of deals as a table: a row per figure, a column per deal.
// The best figures of a row show bold with a mark, and a screen reader says
// so; a missing figure reads "none", "—" for an amount without cents, or
// "cheapest". A deal whose loan changed since its figures were computed
// shows them dimmed and without marks.
class DealTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // A deal's column.
    struct Column {
        QString heading;
        bool outOfDate = false; // its loan changed since its last computation
    };

    explicit DealTableModel(QObject* parent = nullptr);

    // Replaces the whole table.
    void show(std::vector<Column> columns, std::vector<calc::FigureRow> rows,
              const calc::FormatSettings& settings);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The figure as the table copies it, with its mark where it has one.
    QString copiedFigure(int row, int column) const;
    // As the table shows and prints it, without the mark: an amount with
    // the locale's currency symbol.
    QString shownFigure(int row, int column) const;
    // Whether the figure shows as the best of its row: the best of a deal
    // that is out of date is not, its figures no longer being its loan's.
    bool isMarked(int row, int column) const;
    // The figure as a CSV file takes it; empty where there is none.
    std::string plainFigure(int row, int column) const;
    // The figure's caption as the table shows it.
    QString caption(int row) const;
    // The caption as files and amortize have it.
    std::string englishCaption(int row) const;
    QStringList headings() const;

    // What the mark means, in a sentence that starts with it.
    static QString legend();

private:
    QString figureText(int row, int column) const;
    const Column& dealColumn(int section) const;

    std::vector<Column> columns_;
    std::vector<calc::FigureRow> rows_;
    calc::FormatSettings settings_;
};

} // namespace window
