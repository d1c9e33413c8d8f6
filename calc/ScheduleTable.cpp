/*
 * Moves the cursor and changes the rows, telling every registered listener. Listeners are held as
 * plain pointers and are never deleted here, so one must be removed before it is destroyed.
 */
#include "ScheduleTable.h"

#include "NumberFormat.h"

#include <algorithm>

namespace calc {

void ScheduleTable::addListener(Listener* listener)
{
    listeners_.push_back(listener);
}

void ScheduleTable::removeListener(Listener* listener)
{
    std::erase(listeners_, listener);
}

// Listeners hear only of a change of position; eof is updated without notice.
void ScheduleTable::setCursor(int index, bool eof)
{
    const bool moved = index != cursor_;
    cursor_ = index;
    eof_ = eof;
    if (moved)
        for (Listener* listener : listeners_)
            listener->cursorMoved(cursor_);
}

void ScheduleTable::first()
{
    setCursor(isEmpty() ? -1 : 0, isEmpty());
}

void ScheduleTable::last()
{
    // On an empty table recordCount() - 1 is -1, matching first().
    setCursor(recordCount() - 1, isEmpty());
}

// On the last row the cursor stays and only eof turns true, with no notification.
void ScheduleTable::next()
{
    if (cursor_ + 1 < recordCount())
        setCursor(cursor_ + 1, false);
    else
        eof_ = true;
}

// An index out of range is ignored, and cursor and eof stay as they were.
void ScheduleTable::moveTo(int index)
{
    if (index >= 0 && index < recordCount())
        setCursor(index, false);
}

void ScheduleTable::notifyReset()
{
    for (Listener* listener : listeners_)
        listener->rowsReset();
}

// The cursor is reset directly, so listeners get rowsReset but no cursorMoved.
void ScheduleTable::replaceRows(std::vector<ScheduleRow> rows)
{
    rows_ = std::move(rows);
    cursor_ = isEmpty() ? -1 : 0;
    eof_ = isEmpty();
    notifyReset();
}

void ScheduleTable::deleteCurrent()
{
    if (cursor_ < 0)
        return;
    const int removed = cursor_;
    rows_.erase(rows_.begin() + removed);
    // Deleting row 2 of 3 leaves the cursor at min(2, 1) = 1; deleting the only row leaves -1.
    // Listeners get rowRemoved with the old index.
    cursor_ = std::min(removed, recordCount() - 1);
    eof_ = isEmpty();
    for (Listener* listener : listeners_)
        listener->rowRemoved(removed);
}

std::string ScheduleTable::fieldText(int index, ScheduleField field,
                                     const FormatSettings& settings) const
{
    // row() uses at(), so a bad index throws std::out_of_range.
    const ScheduleRow& r = row(index);
    if (field == ScheduleField::DATE)
        return std::string(r.date.view());
    return floatToText(r.real(field), settings);
}

} // namespace calc
