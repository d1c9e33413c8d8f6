/*
 * Checks ScheduleTable, a list of schedule rows with a cursor and with listeners that are told of
 * resets, removals and cursor moves. It also checks DateText, which holds at most ten characters.
 * The tests cover an empty table, walking the cursor, deleting rows and the events that follow,
 * field text under given settings, and how DateText cuts long text.
 */
#include "calc/ScheduleTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using calc::ScheduleRow;
using calc::ScheduleTable;

// Each row's payment holds its index, so a test can tell which row the cursor is on.
std::vector<ScheduleRow> rows(int count)
{
    std::vector<ScheduleRow> result(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        result[static_cast<std::size_t>(i)].payment = i;
    return result;
}

class RecordingListener : public ScheduleTable::Listener {
public:
    std::vector<std::string> events;
    // Each callback appends one string, so a test can compare the whole ordered sequence of
    // events.
    void rowsReset() override { events.push_back("reset"); }
    void rowRemoved(int row) override { events.push_back("removed " + std::to_string(row)); }
    void cursorMoved(int row) override { events.push_back("cursor " + std::to_string(row)); }
};

TEST(ScheduleTable, StartsEmptyWithNoCursor)
{
    ScheduleTable table;
    EXPECT_EQ(table.recordCount(), 0);
    EXPECT_EQ(table.cursor(), -1);
    EXPECT_TRUE(table.eof());
    // On an empty table, moving and deleting do nothing and the cursor stays at -1.
    table.first();
    table.last();
    table.deleteCurrent();
    EXPECT_EQ(table.cursor(), -1);
}

TEST(ScheduleTable, CursorWalksToTheEnd)
{
    ScheduleTable table;
    table.replaceRows(rows(3));
    EXPECT_EQ(table.cursor(), 0);
    std::vector<double> seen;
    for (table.first(); !table.eof(); table.next())
        seen.push_back(table.current().payment);
    EXPECT_EQ(seen, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(table.cursor(), 2) << "past the end the cursor stays on the last row";
}

TEST(ScheduleTable, DeleteKeepsThePositionOrTakesTheNewLast)
{
    ScheduleTable table;
    table.replaceRows(rows(4));
    RecordingListener listener;
    table.addListener(&listener);
    table.moveTo(1);
    // Deleting row 1 of four leaves the cursor at 1, now on the row with payment 2, and sends no
    // cursor event.
    table.deleteCurrent();
    EXPECT_EQ(table.recordCount(), 3);
    EXPECT_EQ(table.current().payment, 2);
    table.last();
    // Deleting the last row moves the cursor back to the new last row, 1, yet only the removal is
    // reported.
    table.deleteCurrent();
    EXPECT_EQ(table.cursor(), 1);
    EXPECT_EQ(table.current().payment, 2);
    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"cursor 1", "removed 1", "cursor 2", "removed 2"}));
    table.removeListener(&listener);
    // After removeListener, replaceRows reports nothing to it, so it keeps its four events.
    table.replaceRows(rows(2));
    EXPECT_EQ(listener.events.size(), 4u);
}

TEST(ScheduleTable, FieldTextIsTheTableTextForm)
{
    ScheduleRow row;
    row.date = calc::DateText("09/2011");
    row.payment = 248.712;
    row.balance = 9801.288;
    ScheduleTable table;
    table.replaceRows({row});
    const calc::FormatSettings comma{",", ".", "."};
    EXPECT_EQ(table.fieldText(0, calc::ScheduleField::DATE, comma), "09/2011");
    EXPECT_EQ(table.fieldText(0, calc::ScheduleField::PAYMENT, comma), "248,712");
    EXPECT_EQ(table.fieldText(0, calc::ScheduleField::BALANCE, {}), "9801.288");
    EXPECT_EQ(calc::fieldByName("TOTAL_INTEREST"), calc::ScheduleField::TOTAL_INTEREST);
    // Names are matched exactly, so a lower-case name finds no field.
    EXPECT_EQ(calc::fieldByName("total_interest"), std::nullopt);
}

TEST(DateText, HoldsAtMostTenCharactersAndNeverSplitsOne)
{
    EXPECT_EQ(calc::DateText("12345678901").view(), "1234567890");
    // "MM" + a three-byte separator + "YYYY" + a two-byte letter: the letter is cut whole.
    EXPECT_EQ(calc::DateText("09\xE2\x80\x93"
                             "2011\xC3\xA9")
                  .view(),
              "09\xE2\x80\x93"
              "2011");
}

} // namespace
