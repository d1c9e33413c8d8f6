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

// Each sink makes writes to standard output fail in its own way and gives the errno text a case
// expects: a device node that refuses data, descriptor 1 closed before exec, or a file whose size
// limit the output passes.
enum class Sink { fullDevice, closed, fileSizeLimit };

// error holds only the system's message; the test adds the "amortize: standard output: " prefix
// and the line end itself.
struct WriteCase {
    std::string name;
    std::vector<std::string> arguments;
    Sink sink;
    std::string error;
};

void PrintTo(const WriteCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class FailedWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(FailedWrite, IsReportedWithStatusOne)
{
    testsupport::TempFolder folder;
    ProcessSetup setup;
    switch (GetParam().sink) {
    case Sink::fullDevice:
        setup.outputPath = folder.file("full");
        // The node is made inside the temporary folder, so removing the folder removes it; if
        // mknod is refused, the case stops here instead of running against a path that does not
        // exist.
        ASSERT_EQ(mknod(setup.outputPath->c_str(), S_IFCHR | 0600, makedev(1, 7)), 0);
        break;
    case Sink::closed:
        // The child closes descriptor 1 just before exec, so the program starts with no standard
        // output and its writes fail with EBADF.
        setup.closeOutput = true;
        break;
    case Sink::fileSizeLimit:
        setup.outputPath = folder.file("out.csv");
        // The cases using this sink expect their output to pass 100 bytes; because the child
        // ignores SIGXFSZ, the write that would cross the limit fails with EFBIG instead of
        // killing the process.
        setup.fileSizeLimit = 100;
        break;
    }
    const auto run = amortize(GetParam().arguments, setup);
    EXPECT_EQ(run.status, 1);
    // The whole of standard error must be this one line, so any other message printed beside it
    // fails the case.
    EXPECT_EQ(run.err, "amortize: standard output: " + GetParam().error + "\n");
}

const std::vector<std::string> schedule = {"--start", "2011-08-15"};
// The same start date with a term of 1200 months gives an output many times longer than schedule.
const std::vector<std::string> longSchedule = {"--term", "1200", "--start", "2011-08-15"};
const std::vector<std::string> summary = {"--start", "2011-08-15", "--summary"};

// The batch case reads its rows from "-", standard input, which gets no input here and so reaches
// end of file at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedWrite,
    testing::Values(
        WriteCase{"schedule on a full disk", schedule, Sink::fullDevice, "No space left on device"},
        WriteCase{"long schedule on a full disk", longSchedule, Sink::fullDevice,
                  "No space left on device"},
        WriteCase{"summary on a full disk", summary, Sink::fullDevice, "No space left on device"},
        WriteCase{"help on a full disk", {"--help"}, Sink::fullDevice, "No space left on device"},
        WriteCase{
            "version on a full disk", {"--version"}, Sink::fullDevice, "No space left on device"},
        WriteCase{"schedule on a closed output", schedule, Sink::closed, "Bad file descriptor"},
        WriteCase{"summary on a closed output", summary, Sink::closed, "Bad file descriptor"},
        WriteCase{"version on a closed output", {"--version"}, Sink::closed, "Bad file descriptor"},
        WriteCase{"schedule past the size limit", schedule, Sink::fileSizeLimit, "File too large"},
        WriteCase{"long schedule past the size limit", longSchedule, Sink::fileSizeLimit,
                  "File too large"},
        WriteCase{"summary past the size limit", summary, Sink::fileSizeLimit, "File too large"},
        WriteCase{
            "batch on a full disk", {"--batch", "-"}, Sink::fullDevice, "No space left on device"},
        WriteCase{"json past the size limit",
                  {"--json", "--term", "1200"},
                  Sink::fileSizeLimit,
                  "File too large"}),
    testsupport::caseName);

TEST(FailedWrite, AFileBigEnoughTakesTheWholeOutput)
{
    testsupport::TempFolder folder;
    ProcessSetup setup;
    setup.outputPath = folder.file("out.csv");
    // 1 << 20 is 1,048,576 bytes, enough for the whole long schedule, so the limit is set but
    // never reached.
    setup.fileSizeLimit = 1 << 20;
    const auto run = amortize(longSchedule, setup);
    EXPECT_EQ(run.status, 0) << run.err;
    // The file must be as long as the same output read through a pipe with no limit: no row lost
    // and nothing left unflushed.
    EXPECT_EQ(std::filesystem::file_size(*setup.outputPath), amortize(longSchedule).out.size());
}

} // namespace
