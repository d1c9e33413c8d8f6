/*
 * Checks the CSV writer of schedule rows against the fixed heading followed by
 * testsupport::fieldTexts of the rows under default-constructed settings. Rows come from a seeded
 * mix of kinds of double, so every run builds the same rows. The tests compare writing the whole
 * text at once with writing it block by block through a sink, and check that a refused block stops
 * the write. They also check that the room kept for one line holds a line of the widest values,
 * and that the heading joins the field names.
 */
#include "calc/ScheduleCsv.h"

#include "FieldTexts.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using calc::ScheduleRow;

// The CSV as the table's text form gives it, field by field.
std::string csvOfFieldTexts(const std::vector<ScheduleRow>& rows)
{
    return std::string(calc::scheduleCsvHeading) + testsupport::fieldTexts(rows, {});
}

// Reinterprets 64 random bits as a double, so any sign, exponent and mantissa can occur,
// non-finite ones included.
double fromBits(std::uint64_t bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Rows of every kind of double: random bit patterns, thousandths, integers,
// zeros of both signs, the extremes.
std::vector<ScheduleRow> mixedRows(std::size_t count)
{
    // The seed is fixed, so every run builds the same rows and a failure repeats.
    std::mt19937_64 random(42);
    const double extremes[] = {0.0,
                               -0.0,
                               5e-324,
                               -1.2345678901234567e-300,
                               1.7976931348623157e308,
                               -999999999999999.0,
                               1e15,
                               1e-5,
                               9.99999999999999e-6};
    std::vector<ScheduleRow> rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        ScheduleRow& row = rows[i];
        // Dates alternate between the two texts, so both appear in every test.
        row.date = calc::DateText(i % 2 ? "12/9999" : "01/0001");
        double* fields[] = {&row.payment, &row.principalPaid, &row.interestPaid, &row.totalInterest,
                            &row.balance};
        for (double* field : fields) {
            const std::uint64_t bits = random();
            switch (bits % 4) {
            case 0:
                *field = fromBits(random());
                // Infinities and NaNs are swapped for 1, so every field is finite.
                if (!std::isfinite(*field))
                    *field = 1;
                break;
            // Shifting right by 4 to 63 bits gives integers of every size below 2^60, and dividing
            // by 1000 turns them into thousandths like rounded amounts.
            case 1:
                *field =
                    static_cast<double>(static_cast<std::int64_t>(random() >> (bits % 60 + 4))) /
                    1000;
                break;
            case 2:
                *field = extremes[random() % std::size(extremes)];
                break;
            // Negative integers of any size below 2^64, made by shifting 0 to 63 bits.
            default:
                *field = -static_cast<double>(random() >> (bits % 64));
            }
        }
    }
    return rows;
}

TEST(ScheduleCsv, IsTheTableTextOfEveryField)
{
    const auto rows = mixedRows(20'000);
    std::string csv;
    calc::appendScheduleCsv(csv, rows);
    EXPECT_EQ(csv, csvOfFieldTexts(rows));
}

TEST(ScheduleCsv, BlocksMakeTheSameText)
{
    const auto rows = mixedRows(5'000);
    std::string appended;
    calc::appendScheduleCsv(appended, rows);
    std::string streamed;
    int blocks = 0;
    EXPECT_TRUE(calc::writeScheduleCsv(rows, [&](std::string_view block) {
        streamed += block;
        ++blocks;
        return true;
    }));
    EXPECT_EQ(streamed, appended);
    // 5,000 rows need more than one block, so the joins between blocks are exercised.
    EXPECT_GT(blocks, 1);
}

TEST(ScheduleCsv, StopsAtTheFirstRefusedBlock)
{
    const auto rows = mixedRows(5'000);
    int blocks = 0;
    EXPECT_FALSE(calc::writeScheduleCsv(rows, [&](std::string_view) {
        ++blocks;
        return false;
    }));
    // A refused first block ends the write: no later block is offered, and the result is false.
    EXPECT_EQ(blocks, 1);
    // A short schedule is one block, refused or not.
    EXPECT_FALSE(calc::writeScheduleCsv(std::vector<ScheduleRow>(3),
                                        [](std::string_view) { return false; }));
}

TEST(ScheduleCsv, TheLongestLineHasRoom)
{
    ScheduleRow row;
    row.date = calc::DateText("12\xE2\x80\x93\x39\x39\x39\x39x");
    row.payment = row.principalPaid = row.interestPaid = row.totalInterest = row.balance =
        -1.2345678901234567e-300;
    char line[calc::scheduleCsvLineRoom];
    const char* end = calc::writeScheduleCsvLine(line, row);
    EXPECT_LE(static_cast<std::size_t>(end - line), sizeof line);
    // substr(11) skips ten bytes of date text and its comma. Each value then needs scientific
    // notation with fifteen significant figures.
    EXPECT_EQ(std::string_view(line, end - line).substr(11),
              "-1.23456789012346E-300,-1.23456789012346E-300,-1.23456789012346E-300,"
              "-1.23456789012346E-300,-1.23456789012346E-300\n");
}

TEST(ScheduleCsv, HeadingNamesTheFields)
{
    std::string heading;
    for (auto name : calc::scheduleFieldNames)
        heading += std::string(heading.empty() ? "" : ",") + std::string(name);
    EXPECT_EQ(calc::scheduleCsvHeading, heading + "\n");
    std::string empty;
    calc::appendScheduleCsv(empty, {});
    EXPECT_EQ(empty, heading + "\n");
}

} // namespace
