#include "YearTotalsModel.h"

#include "LocaleFormats.h"
#include "calc/NumberFormat.h"

#include <array>

namespace window {

namespace {

enum Column {
    yearColumn,
    monthsColumn,
    paidColumn,
    principalColumn,
    interestColumn,
    balanceColumn
};

constexpr std::array<const char*, 6> titles = {
    QT_TRANSLATE_NOOP("window::YearTotalsModel", "Year"),
    QT_TRANSLATE_NOOP("window::YearTotalsModel", "Payments"),
    QT_TRANSLATE_NOOP("window::YearTotalsModel", "Paid"),
    QT_TRANSLATE_NOOP("window::YearTotalsModel", "Principal"),
    QT_TRANSLATE_NOOP("window::YearTotalsModel", "Interest"),
    QT_TRANSLATE_NOOP("window::YearTotalsModel", "Balance")};

} // namespace

YearTotalsModel::YearTotalsModel(const calc::FormatSettings& settings, QObject* parent)
    : QAbstractTableModel(parent), settings_(settings)
{}

void YearTotalsModel::setYears(std::vector<calc::YearTotals> years)
{
    beginResetModel();
    years_ = std::move(years);
    endResetModel();
}

int YearTotalsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(years_.size());
}

int YearTotalsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(titles.size());
}

QString YearTotalsModel::text(const calc::YearTotals& year, int column) const
{
    const auto money = [this](const calc::Money& amount) { return moneyText(amount, settings_); };
    switch (column) {
    case yearColumn:
        return QString::number(year.year);
    case monthsColumn:
        return QString::number(year.months);
    case paidColumn:
        return money(year.payments);
    case principalColumn:
        return money(year.principal);
    case interestColumn:
        return money(year.interest);
    default:
        return money(year.balance);
    }
}

QVariant YearTotalsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return text(years_[static_cast<std::size_t>(index.row())], index.column());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant YearTotalsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columnCount())
        return {};
    return tr(titles[static_cast<std::size_t>(section)]);
}

Qt::ItemFlags YearTotalsModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace window
