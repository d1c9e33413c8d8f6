#include "DealTableModel.h"

#include "LocaleFormats.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace window {

namespace {

constexpr const char* context = "window::DealTableModel";

// The captions the comparison gives, listed for the translators.
[[maybe_unused]] constexpr const char* captions[] = {
    QT_TRANSLATE_NOOP("window::DealTableModel", "Price"),
    QT_TRANSLATE_NOOP("window::DealTableModel", "Rebate"),
    QT_TRANSLATE_NOOP("window::DealTableModel", "Amount financed"),
    QT_TRANSLATE_NOOP("window::DealTableModel", "Rate"),
    QT_TRANSLATE_NOOP("window::DealTableModel", "APR"),
    QT_TRANSLATE_NOOP("window::DealTableModel", "Term (months)"),
    QT_TRANSLATE_NOOP("window::DealTableModel", "Monthly payment"),
    QT_TRANSLATE_NOOP("window::DealTableModel", "Number of payments"),
    QT_TRANSLATE_NOOP("window::DealTableModel", "Payoff month"),
    QT_TRANSLATE_NOOP("window::DealTableModel", "Total interest"),
    QT_TRANSLATE_NOOP("window::DealTableModel", "Cash at signing"),
    QT_TRANSLATE_NOOP("window::DealTableModel", "Total cost"),
    QT_TRANSLATE_NOOP("window::DealTableModel", "Costs more than the cheapest by"),
    QT_TRANSLATE_NOOP("window::DealTableModel", "Break-even rate"),
};

// The mark beside a best figure; its meaning is in the legend and the
// accessible text.
const QString mark = QStringLiteral("\u2713");

QString withMark(const QString& figure, bool marked)
{
    return marked ? figure + QLatin1Char(' ') + mark : figure;
}

// The figures of a deal that is out of date, greyed as the calculator
// window greys its stale results.
QBrush dimmed()
{
    return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
}

} // namespace

DealTableModel::DealTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void DealTableModel::show(std::vector<Column> columns, std::vector<calc::FigureRow> rows,
                          const calc::FormatSettings& settings)
{
    beginResetModel();
    columns_ = std::move(columns);
    rows_ = std::move(rows);
    settings_ = settings;
    endResetModel();
}

QString DealTableModel::legend()
{
    return tr("%1 the best of its row (the least, where less is better)").arg(mark);
}

const DealTableModel::Column& DealTableModel::dealColumn(int section) const
{
    return columns_[static_cast<std::size_t>(section)];
}

QStringList DealTableModel::headings() const
{
    QStringList texts;
    for (const Column& each : columns_)
        texts.append(each.heading);
    return texts;
}

int DealTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DealTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QString DealTableModel::caption(int row) const
{
    const auto text = rows_[static_cast<std::size_t>(row)].caption;
    return QCoreApplication::translate(context, std::string(text).c_str());
}

std::string DealTableModel::englishCaption(int row) const
{
    return std::string(rows_[static_cast<std::size_t>(row)].caption);
}

bool DealTableModel::isMarked(int row, int column) const
{
    return !dealColumn(column).outOfDate &&
           rows_[static_cast<std::size_t>(row)].isBest(static_cast<std::size_t>(column));
}

QString DealTableModel::figureText(int row, int column) const
{
    const calc::FigureRow& figures = rows_[static_cast<std::size_t>(row)];
    const auto offer = static_cast<std::size_t>(column);
    if (const auto& value = figures.values[offer])
        return QString::fromStdString(calc::figureText(figures.kind, *value, settings_));
    switch (figures.missing(offer)) {
    case calc::MissingFigure::noCents:
        return QStringLiteral("\u2014");
    case calc::MissingFigure::cheapest:
        return tr("cheapest");
    case calc::MissingFigure::none:
        break;
    }
    return tr("none");
}

QString DealTableModel::copiedFigure(int row, int column) const
{
    return withMark(figureText(row, column), isMarked(row, column));
}

QString DealTableModel::shownFigure(int row, int column) const
{
    const calc::FigureRow& figures = rows_[static_cast<std::size_t>(row)];
    const QString text = figureText(row, column);
    if (figures.kind != calc::FigureKind::money ||
        !figures.values[static_cast<std::size_t>(column)])
        return text;
    return withCurrencySymbol(text, QLocale());
}

std::string DealTableModel::plainFigure(int row, int column) const
{
    return calc::plainCellText(rows_[static_cast<std::size_t>(row)],
                               static_cast<std::size_t>(column));
}

QVariant DealTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const bool marked = isMarked(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return withMark(shownFigure(index.row(), index.column()), marked);
    case Qt::AccessibleTextRole:
        return marked ? tr("%1, the best of its row").arg(shownFigure(index.row(), index.column()))
                      : shownFigure(index.row(), index.column());
    case Qt::FontRole:
        if (marked) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        return dealColumn(index.column()).outOfDate ? QVariant(dimmed()) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant DealTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool deal = orientation == Qt::Horizontal && section >= 0 && section < columnCount();
    if (deal && role == Qt::ForegroundRole && dealColumn(section).outOfDate)
        return dimmed();
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return deal ? dealColumn(section).heading : QVariant();
    return section < rowCount() ? caption(section) : QVariant();
}

} // namespace window
