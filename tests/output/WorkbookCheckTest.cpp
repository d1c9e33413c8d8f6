#include "output/WorkbookCheck.h"

#include "Schedules.h"
#include "output/ScheduleWorkbook.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// A workbook spoilt after it was written.
struct DamageCase {
    const char* name;
    std::function<QByteArray(const QByteArray&)> spoil;
};

void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedWorkbook : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedWorkbook, IsRefused)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("schedule.xlsx");
    const std::string native = QFile::encodeName(path).toStdString();
    ASSERT_FALSE(output::writeScheduleWorkbook(native, defaultSchedule(), {}));
    ASSERT_FALSE(output::checkWorkbook(native)) << "a whole workbook passes";

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray spoilt = GetParam().spoil(file.readAll());
    file.resize(0);
    file.write(spoilt);
    file.close();

    const auto error = output::checkWorkbook(native);
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedWorkbook,
    testing::Values(
        DamageCase{"Empty", [](const QByteArray&) { return QByteArray(); }},
        DamageCase{"CutInHalf", [](const QByteArray& zip) { return zip.left(zip.size() / 2); }},
        DamageCase{"TableOfContentsCut", [](const QByteArray& zip) { return zip.chopped(10); }},
        DamageCase{"OneByteFlipped",
                   [](const QByteArray& zip) {
                       QByteArray flipped = zip;
                       flipped[zip.size() / 3] = char(flipped[zip.size() / 3] ^ 0x20);
                       return flipped;
                   }},
        DamageCase{"NotAWorkbook", [](const QByteArray&) { return QByteArray("DATE,PAYMENT\n"); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
