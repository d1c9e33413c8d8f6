#pragma once

#include "FormatSettings.h"
#include "ScheduleRow.h"

#include <string>
#include <vector>

namespace calc {

// The in-memory schedule of one calculator window: rows in payment order and
// a cursor that readers move. Views learn of changes through a Listener.
class ScheduleTable {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void rowsReset() = 0;
        virtual void rowRemoved(int row) = 0;
        virtual void cursorMoved(int row) = 0;
    };

    void addListener(Listener* listener);
    void removeListener(Listener* listener);

    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    const ScheduleRow& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    const std::vector<ScheduleRow>& rows() const { return rows_; }

    // The cursor: -1 on an empty table. eof() turns true when next() is
    // called on the last row, as a data set's end-of-table test does.
    int cursor() const { return cursor_; }
    bool eof() const { return eof_; }
    const ScheduleRow& current() const { return row(cursor_); }
    void first();
    void last();
    void next();
    void moveTo(int index);

    // Replaces every row at once; the cursor goes to the first row.
    void replaceRows(std::vector<ScheduleRow> rows);
    // Deletes the row under the cursor; the cursor stays at that position,
    // or moves to the new last row.
    void deleteCurrent();

    // A field as text: DATE as stored, reals in their table text form.
    std::string fieldText(int index, ScheduleField field, const FormatSettings& settings) const;

private:
    void setCursor(int index, bool eof);
    void notifyReset();

    std::vector<ScheduleRow> rows_;
    std::vector<Listener*> listeners_;
    int cursor_ = -1;
    bool eof_ = true;
};

} // namespace calc
