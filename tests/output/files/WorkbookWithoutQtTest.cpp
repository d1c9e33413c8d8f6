// The workbook as amortize writes it, from a program that links no Qt: the
// writer, its check and the file rule must do without it.
#include "TemporaryFolder.h"
#include "calc/Amortization.h"
#include "output/files/SafeFile.h"
#include "output/files/ScheduleWorkbook.h"
#include "output/files/WorkbookCheck.h"

#include <fstream>
#include <gtest/gtest.h>
#include <variant>

namespace {

// Builds a loan of the given amount, rate and term in months, starting and taking its one extra
// payment on the same date. std::get throws, failing the test, if computeAmortization gives back
// its other alternative.
calc::ScheduleTable scheduleOf(long double amount, long double rate, int months)
{
    calc::LoanInputs inputs;
    inputs.amount = amount;
    inputs.rate = rate;
    inputs.term = months;
    inputs.start = inputs.extraOnceDate = {2026, 12, 15};
    calc::ScheduleTable table;
    table.replaceRows(std::get<calc::Amortization>(calc::computeAmortization(inputs, {})).rows);
    return table;
}

// Scans this process's memory map for any mapped file whose path contains "libQt", so a Qt library
// loaded at start or pulled in later both count. A map that cannot be opened yields false.
bool loadsQt()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libQt") != std::string::npos)
            return true;
    return false;
}

TEST(WorkbookWithoutQt, WritesAndChecksTheLongestSchedule)
{
    const calc::ScheduleTable table = scheduleOf(95676, 0, 95676);
    ASSERT_EQ(table.recordCount(), 95676);
    const TemporaryFolder folder;
    const std::string path = folder.path("longest.xlsx");
    const auto error = output::replaceFile(path, output::scheduleWorkbookWriter(table, {}, {}));
    ASSERT_FALSE(error) << error->reason;
    EXPECT_EQ(output::checkWorkbook(path), std::nullopt);
    // Checked last, once the writer and the check have both run, so that anything either of them
    // loaded is already mapped.
    EXPECT_FALSE(loadsQt());
}

} // namespace
