#include "GridCopy.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>
#include <algorithm>
#include <numeric>

namespace window {

namespace {

QString cellText(QString text)
{
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

void appendLine(QString& text, const QAbstractItemModel& model, int row)
{
    for (int column = 0; column < model.columnCount(); ++column) {
        if (column > 0)
            text += u'\t';
        text += cellText(row < 0 ? model.headerData(column, Qt::Horizontal).toString()
                                 : model.data(model.index(row, column)).toString());
    }
    text += u'\n';
}

QList<int> selectedRows(const QTableView& grid)
{
    QList<int> rows;
    if (const QItemSelectionModel* selection = grid.selectionModel())
        for (const QModelIndex& index : selection->selectedRows())
            rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool isCopyKey(const QEvent& event)
{
    return (event.type() == QEvent::KeyPress || event.type() == QEvent::ShortcutOverride) &&
           static_cast<const QKeyEvent&>(event).matches(QKeySequence::Copy);
}

} // namespace

GridCopy::GridCopy(QTableView* grid) : QObject(grid), grid_(grid)
{
    auto* copy = new QAction(tr("Copy"), grid);
    connect(copy, &QAction::triggered, this, &GridCopy::copyRows);
    grid->addAction(copy);
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The grid itself would copy only the current cell.
    grid->installEventFilter(this);
}

QString GridCopy::tabSeparatedRows(const QAbstractItemModel& model, const QList<int>& rows)
{
    QString text;
    appendLine(text, model, -1);
    for (const int row : rows)
        appendLine(text, model, row);
    return text;
}

void GridCopy::copyRows() const
{
    const QAbstractItemModel* model = grid_->model();
    if (!model)
        return;
    const QList<int> rows = selectedRows(*grid_);
    if (rows.isEmpty())
        copyEveryRow(*model);
    else
        copy(*model, rows);
}

void GridCopy::copyEveryRow(const QAbstractItemModel& model)
{
    QList<int> rows(model.rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    copy(model, rows);
}

void GridCopy::copy(const QAbstractItemModel& model, const QList<int>& rows)
{
    if (!rows.isEmpty())
        QGuiApplication::clipboard()->setText(tabSeparatedRows(model, rows));
}

bool GridCopy::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != grid_ || !isCopyKey(*event))
        return QObject::eventFilter(watched, event);
    // Claiming the key first keeps any window shortcut on Ctrl+C from
    // taking it while the grid has the focus.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    else
        copyRows();
    return true;
}

} // namespace window
