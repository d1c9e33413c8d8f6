/*
 * Checks that checkWorkbook refuses a workbook whose bytes were damaged after it was written. Each
 * case writes a schedule workbook into a temporary folder and first confirms that the untouched
 * file passes. It then runs the case's spoil function over the whole file and writes the result
 * back in place. Finally it expects checkWorkbook to return an error with some text. Long cases
 * use a much larger schedule, so their damage can land far past the start of the file.
 */
#include "output/files/WorkbookCheck.h"

#include "CaseName.h"
#include "Schedules.h"
#include "output/files/ScheduleWorkbook.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// A workbook spoilt after it was written.
struct DamageCase {
    const char* name;
    // Gets the whole written file and returns the bytes that replace it; they may be shorter,
    // empty, or not a workbook at all.
    std::function<QByteArray(const QByteArray&)> spoil;
    // A long one is read in many pieces: its sheet is larger than one.
    bool longSchedule = false;
};

// XOR with 0x20 toggles one bit, so the byte always changes; for example 'A' (0x41) becomes 'a'
// (0x61). The index must lie inside the array; the cases use a third and three quarters of the
// size.
QByteArray flippedAt(const QByteArray& zip, qsizetype at)
{
    QByteArray flipped = zip;
    flipped[at] = char(flipped[at] ^ 0x20);
    return flipped;
}

// Built from computedRows so that the workbook grows past the 4 * 65536 bytes that the test
// asserts for long cases.
calc::ScheduleTable longSchedule()
{
    calc::ScheduleTable table;
    table.replaceRows(computedRows(20000, 0, 20000, {2026, 12, 11}));
    return table;
}

// gtest uses this to show a parameter by its name rather than as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedWorkbook : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedWorkbook, IsRefused)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("schedule.xlsx");
    // The workbook functions take a std::string path, so the Qt path is turned into the local
    // file-name encoding first.
    const std::string native = QFile::encodeName(path).toStdString();
    const calc::ScheduleTable table = GetParam().longSchedule ? longSchedule() : defaultSchedule();
    // Both calls return an empty optional on success, so ASSERT_FALSE here means the file was
    // written.
    ASSERT_FALSE(output::writeScheduleWorkbook(native, table, {}, {}));
    // Without this baseline a refusal later could come from a bad writer rather than from the
    // damage.
    ASSERT_FALSE(output::checkWorkbook(native)) << "a whole workbook passes";

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray whole = file.readAll();
    // For long cases this means more than 262144 bytes, so a flip at three quarters lies well
    // beyond the first 65536 bytes. For the others it only requires that something was written.
    ASSERT_GT(whole.size(), GetParam().longSchedule ? 4 * 65536 : 0);
    const QByteArray spoilt = GetParam().spoil(whole);
    // Truncating before writing means a shorter spoilt array leaves none of the old bytes behind
    // its end.
    file.resize(0);
    file.write(spoilt);
    file.close();

    const auto error = output::checkWorkbook(native);
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->empty());
}

// Cases: no bytes, the first half, all but the last 10 bytes, one flipped byte at a third or at
// three quarters of a long file, half of a long file, and plain comma-separated text.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedWorkbook,
    testing::Values(
        DamageCase{"Empty", [](const QByteArray&) { return QByteArray(); }},
        DamageCase{"CutInHalf", [](const QByteArray& zip) { return zip.left(zip.size() / 2); }},
        DamageCase{"TableOfContentsCut", [](const QByteArray& zip) { return zip.chopped(10); }},
        DamageCase{"OneByteFlipped",
                   [](const QByteArray& zip) { return flippedAt(zip, zip.size() / 3); }},
        DamageCase{"LongFlippedInALaterPiece",
                   [](const QByteArray& zip) { return flippedAt(zip, zip.size() * 3 / 4); }, true},
        DamageCase{"LongCutInHalf", [](const QByteArray& zip) { return zip.left(zip.size() / 2); },
                   true},
        DamageCase{"NotAWorkbook", [](const QByteArray&) { return QByteArray("DATE,PAYMENT\n"); }}),
    testsupport::caseName);

} // namespace
