// A write that fails is an error: amortize names what failed and exits 1,
// whatever it was printing. The full disk is a device node of our own that
// behaves as /dev/full, or a file size limit.
#include "AmortizeRun.h"
#include "CaseName.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using testsupport::amortize;
using testsupport::ProcessSetup;

enum class Sink { fullDevice, closed, fileSizeLimit };

struct WriteCase {
    std::vector<std::string> arguments;
    Sink sink;
    std::string error;
};

void PrintTo(const WriteCase& c, std::ostream* out)
{
    std::string name = c.sink == Sink::fullDevice ? "full "
                       : c.sink == Sink::closed   ? "closed "
                                                  : "limit ";
    for (const auto& argument : c.arguments)
        name += argument + " ";
    testsupport::printCaseName(name, out);
}

class FailedWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(FailedWrite, IsReportedWithStatusOne)
{
    testsupport::TempFolder folder;
    ProcessSetup setup;
    switch (GetParam().sink) {
    case Sink::fullDevice:
        setup.outputPath = folder.file("full");
        ASSERT_EQ(mknod(setup.outputPath->c_str(), S_IFCHR | 0600, makedev(1, 7)), 0);
        break;
    case Sink::closed:
        setup.closeOutput = true;
        break;
    case Sink::fileSizeLimit:
        setup.outputPath = folder.file("out.csv");
        setup.fileSizeLimit = 100;
        break;
    }
    const auto run = amortize(GetParam().arguments, setup);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "amortize: standard output: " + GetParam().error + "\n");
}

const std::vector<std::string> schedule = {"--start", "2011-08-15"};
const std::vector<std::string> longSchedule = {"--term", "1200", "--start", "2011-08-15"};
const std::vector<std::string> summary = {"--start", "2011-08-15", "--summary"};

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedWrite,
    testing::Values(WriteCase{schedule, Sink::fullDevice, "No space left on device"},
                    WriteCase{longSchedule, Sink::fullDevice, "No space left on device"},
                    WriteCase{summary, Sink::fullDevice, "No space left on device"},
                    WriteCase{{"--help"}, Sink::fullDevice, "No space left on device"},
                    WriteCase{{"--version"}, Sink::fullDevice, "No space left on device"},
                    WriteCase{schedule, Sink::closed, "Bad file descriptor"},
                    WriteCase{summary, Sink::closed, "Bad file descriptor"},
                    WriteCase{{"--version"}, Sink::closed, "Bad file descriptor"},
                    WriteCase{schedule, Sink::fileSizeLimit, "File too large"},
                    WriteCase{longSchedule, Sink::fileSizeLimit, "File too large"},
                    WriteCase{summary, Sink::fileSizeLimit, "File too large"},
                    WriteCase{{"--batch", "-"}, Sink::fullDevice, "No space left on device"},
                    WriteCase{
                        {"--json", "--term", "1200"}, Sink::fileSizeLimit, "File too large"}));

TEST(FailedWrite, AFileBigEnoughTakesTheWholeOutput)
{
    testsupport::TempFolder folder;
    ProcessSetup setup;
    setup.outputPath = folder.file("out.csv");
    setup.fileSizeLimit = 1 << 20;
    const auto run = amortize(longSchedule, setup);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(std::filesystem::file_size(*setup.outputPath), amortize(longSchedule).out.size());
}

} // namespace
