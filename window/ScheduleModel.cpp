#include "ScheduleModel.h"

namespace window {

namespace {

const QString rowIndicator = QStringLiteral("\u25BA");

calc::ScheduleField fieldOf(int column)
{
    return static_cast<calc::ScheduleField>(column);
}

} // namespace

ScheduleModel::ScheduleModel(calc::ScheduleTable& table, const calc::FormatSettings& settings,
                             QObject* parent)
    : QAbstractTableModel(parent), table_(table), settings_(settings),
      rowCount_(table.recordCount()), indicatorRow_(table.cursor())
{
    table_.addListener(this);
}

ScheduleModel::~ScheduleModel()
{
    table_.removeListener(this);
}

int ScheduleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rowCount_;
}

int ScheduleModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : calc::scheduleFieldCount;
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const
{
    // The table changes before the grid hears of it; a row it no longer has
    // reads as nothing until then.
    if (!index.isValid() || index.row() >= table_.recordCount())
        return {};
    const calc::ScheduleField field = fieldOf(index.column());
    if (role == Qt::DisplayRole)
        return QString::fromStdString(table_.fieldText(index.row(), field, settings_));
    if (role == Qt::TextAlignmentRole)
        return field == calc::ScheduleField::DATE ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                  : int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section == indicatorRow_ ? rowIndicator : QString();
    if (section < 0 || section >= calc::scheduleFieldCount)
        return {};
    const std::string_view name = calc::fieldName(fieldOf(section));
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

Qt::ItemFlags ScheduleModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ScheduleModel::rowsReset()
{
    beginResetModel();
    rowCount_ = table_.recordCount();
    indicatorRow_ = -1;
    endResetModel();
    followCursorLater();
}

void ScheduleModel::rowRemoved(int row)
{
    removingRow_ = true;
    beginRemoveRows({}, row, row);
    rowCount_ = table_.recordCount();
    if (indicatorRow_ >= rowCount_)
        indicatorRow_ = -1;
    endRemoveRows();
    removingRow_ = false;
    followCursorLater();
}

void ScheduleModel::cursorMoved(int)
{
    followCursorLater();
}

void ScheduleModel::followCursorLater()
{
    if (followPending_)
        return;
    followPending_ = true;
    QMetaObject::invokeMethod(this, &ScheduleModel::followCursor, Qt::QueuedConnection);
}

void ScheduleModel::followCursor()
{
    followPending_ = false;
    const int previous = indicatorRow_;
    indicatorRow_ = table_.cursor();
    if (previous >= 0 && previous < rowCount_)
        emit headerDataChanged(Qt::Vertical, previous, previous);
    if (indicatorRow_ >= 0)
        emit headerDataChanged(Qt::Vertical, indicatorRow_, indicatorRow_);
    emit cursorRowChanged(indicatorRow_);
}

} // namespace window
