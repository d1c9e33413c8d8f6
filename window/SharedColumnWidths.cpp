#include "SharedColumnWidths.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace window {

SharedColumnWidths::SharedColumnWidths(QTableView& grid)
    : QObject(&grid), grid_(grid), designWidth_(grid.width())
{
    const QHeaderView& columns = *grid.horizontalHeader();
    for (int column = 0; column < columns.count(); ++column)
        designColumns_.push_back(columns.sectionSize(column));
    connect(&columns, &QHeaderView::sectionResized, this, [this] {
        if (!sharing_)
            resizedByUser_ = true;
    });
    grid.installEventFilter(this);
}

bool SharedColumnWidths::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && !resizedByUser_)
        share();
    return QObject::eventFilter(watched, event);
}

void SharedColumnWidths::share()
{
    const int count = static_cast<int>(designColumns_.size());
    const int growth = std::max(0, grid_.width() - designWidth_);
    sharing_ = true;
    for (int column = 0; column < count; ++column) {
        // The pixels a whole share leaves go to the first columns, one each.
        const int part = growth / count + (column < growth % count ? 1 : 0);
        grid_.horizontalHeader()->resizeSection(column, designColumns_[column] + part);
    }
    sharing_ = false;
}

} // namespace window
