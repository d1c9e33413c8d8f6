#include "DealTableModel.h"

#include "LocaleFormats.h"

#include <QCoreApplication>
#include <QFont>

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

// The mark beside a best figure; its meaning is in the accessible text.
const QString bestMark = QStringLiteral(" \u2713");

} // namespace

DealTableModel::DealTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void DealTableModel::show(QStringList headings, std::vector<calc::FigureRow> rows,
                          const calc::FormatSettings& settings)
{
    beginResetModel();
    headings_ = std::move(headings);
    rows_ = std::move(rows);
    settings_ = settings;
    endResetModel();
}

int DealTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DealTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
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

bool DealTableModel::isBest(int row, int column) const
{
    return rows_[static_cast<std::size_t>(row)].isBest(static_cast<std::size_t>(column));
}

QString DealTableModel::figureText(int row, int column) const
{
    const calc::FigureRow& figures = rows_[static_cast<std::size_t>(row)];
    const auto& value = figures.values[static_cast<std::size_t>(column)];
    if (!value)
        return QCoreApplication::translate("window::DealTableModel", "none");
    return QString::fromStdString(calc::figureText(figures.kind, *value, settings_));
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
    const calc::FigureRow& figures = rows_[static_cast<std::size_t>(row)];
    const auto& value = figures.values[static_cast<std::size_t>(column)];
    return value ? calc::plainFigureText(figures.kind, *value) : std::string();
}

QVariant DealTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const bool best = isBest(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return shownFigure(index.row(), index.column()) + (best ? bestMark : QString());
    case Qt::AccessibleTextRole:
        return best ? QCoreApplication::translate("window::DealTableModel",
                                                  "%1, the best of its row")
                          .arg(shownFigure(index.row(), index.column()))
                    : shownFigure(index.row(), index.column());
    case Qt::FontRole:
        if (best) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant DealTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < headings_.size() ? headings_[section] : QVariant();
    return section < rowCount() ? caption(section) : QVariant();
}

} // namespace window
