// What --xlsx and --report do to the path they are given, tried through
// amortize: links followed, permissions kept, anything but a regular file
// refused and left as it is, "-" for standard output, long and non-UTF-8
// names, nothing stray, no file the command reads written over.
#include "AmortizeRun.h"
#include "CaseName.h"
#include "TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

namespace fs = std::filesystem;
using testsupport::amortize;
using testsupport::TempFolder;

// Loan options shared by every run made through write: a 60-month term and a fixed start date, so
// each run computes the same loan and only the output option and path differ.
const std::vector<std::string> loan = {"--term", "60", "--start", "2011-08-15"};

// Reads the whole file in binary mode, so the workbook and report bytes come back unaltered; a
// file that cannot be opened gives an empty string.
std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An output file and what its content starts with.
struct Output {
    // Short label that PrintTo shows for the parameter.
    std::string name;
    std::string option;
    // Bytes the written content must begin with, checked by holds.
    std::string magic;
};

// The two outputs that each OutputPath, OutputRefuses, OutputOverInput and OutputName case is run
// with.
const Output workbook{"xlsx", "--xlsx", "PK\x03\x04"};
const Output report{"report", "--report", "%PDF-"};

// googletest calls this to print a parameter in its messages, so only the short name appears
// instead of the raw prefix bytes.
void PrintTo(const Output& output, std::ostream* out)
{
    *out << output.name;
}

// Content counts as a real output only if it begins with the expected prefix and is over 1000
// bytes, so a short or cut-off write that happens to start correctly does not pass.
bool holds(const Output& output, const std::string& bytes)
{
    return bytes.starts_with(output.magic) && bytes.size() > 1000;
}

// Sorted entry names of a folder, so comparisons do not depend on directory order; the tests use
// it to show that no temporary or stray file was left beside the output.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Builds e.g. "--term 60 --start 2011-08-15 --xlsx <path>"; setup passes through for cases that
// change the working directory or redirect output.
testsupport::ProcessResult write(const Output& output, const std::string& path,
                                 testsupport::ProcessSetup setup = {})
{
    return amortize(testsupport::concat(loan, {output.option, path}), setup);
}

class OutputPath : public testing::TestWithParam<Output> {};

TEST_P(OutputPath, ALinkIsFollowedAndItsTargetReplaced)
{
    TempFolder folder;
    // Old content that the run must replace.
    std::ofstream(folder.file("real")) << "an old file";
    // The target "real" is relative, so the link resolves inside the same folder.
    fs::create_symlink("real", folder.file("link"));
    const auto run = write(GetParam(), folder.file("link"));
    ASSERT_EQ(run.status, 0) << run.err;
    // The link must still be a link, with the new content in its target, not a new regular file
    // put where the link was.
    EXPECT_TRUE(fs::is_symlink(folder.file("link")));
    EXPECT_TRUE(holds(GetParam(), fileText(folder.file("real"))));
    // Exactly the two names: no temporary file remains and nothing new was created.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"link", "real"}));
}

TEST_P(OutputPath, KeepsTheFilesPermissions)
{
    TempFolder folder;
    const std::string path = folder.file("private");
    std::ofstream(path) << "an old file";
    // The test checks that this exact mode is still on the file after the run.
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    const auto run = write(GetParam(), path);
    ASSERT_EQ(run.status, 0) << run.err;
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // Masking with 07777 drops the file-type bits of st_mode and keeps the permission, setuid,
    // setgid and sticky bits, so 0600 is compared alone.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_TRUE(holds(GetParam(), fileText(path)));
}

TEST_P(OutputPath, DashIsStandardOutput)
{
    TempFolder folder;
    // The working directory is the empty folder, so a file wrongly created there under the name
    // "-" would show up below.
    const auto run = write(GetParam(), "-", {.workingDirectory = folder.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Success must also leave standard error empty.
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(holds(GetParam(), run.out));
    // The working directory is still empty: no file named "-" and no temporary file left behind.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{});
}

TEST_P(OutputPath, AFullDiskLeavesTheOldFileWhole)
{
    TempFolder folder;
    const std::string path = folder.file("loan");
    std::ofstream(path) << "an old file";
    // 1200 months makes the output big enough for the 4096-byte file size limit to stop the write
    // part way.
    const auto run =
        amortize(testsupport::concat(loan, {"--term", "1200", GetParam().option, path}),
                 {.fileSizeLimit = 4096});
    // Status 1 marks a failure while running, unlike the status 2 of the usage errors further
    // down.
    EXPECT_EQ(run.status, 1);
    // The system's reason, and no remark of a library.
    EXPECT_EQ(run.err, "amortize: " + GetParam().option + ": " + path + ": File too large\n");
    // The old content is still whole and no partial or temporary file remains, so the target may
    // only be replaced once the new content is complete.
    EXPECT_EQ(fileText(path), "an old file");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"loan"});
}

// The content is made in a temporary file before it is copied to standard
// output: that file must not take the number of a closed standard output.
TEST_P(OutputPath, DashFailsWhenStandardOutputFails)
{
    TempFolder folder;
    const std::string full = folder.file("full"); // behaves as /dev/full
    // A character device made in the folder with the numbers of the full device, so any write to
    // it fails with "No space left on device".
    ASSERT_EQ(mknod(full.c_str(), S_IFCHR | 0600, makedev(1, 7)), 0);
    // outputPath sends the command's standard output to that device.
    const auto onFullDevice = write(GetParam(), "-", {.outputPath = full});
    EXPECT_EQ(onFullDevice.status, 1);
    EXPECT_EQ(onFullDevice.err, "amortize: standard output: No space left on device\n");
    // Standard output is closed before the command starts; the error must still name standard
    // output and the closed descriptor, with status 1.
    const auto closed = write(GetParam(), "-", {.closeOutput = true});
    EXPECT_EQ(closed.status, 1);
    EXPECT_EQ(closed.err, "amortize: standard output: Bad file descriptor\n");
}

INSTANTIATE_TEST_SUITE_P(Outputs, OutputPath, testing::Values(workbook, report),
                         testsupport::caseName);

enum class Kind { fifo, device, folder };

struct NotAFile {
    std::string name;
    Kind kind;
    std::string described;
};

void PrintTo(const NotAFile& c, std::ostream* out)
{
    testsupport::printCaseName(c.described, out);
}

// Every output with every kind of non-regular file: 2 × 3 = 6 cases.
class OutputRefuses : public testing::TestWithParam<std::tuple<Output, NotAFile>> {};

TEST_P(OutputRefuses, WhatIsNoRegularFileAndLeavesIt)
{
    const auto& [output, notAFile] = GetParam();
    TempFolder folder;
    const std::string path = folder.file("target");
    switch (notAFile.kind) {
    case Kind::fifo:
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        break;
    case Kind::device: // behaves as /dev/full
        ASSERT_EQ(mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 7)), 0);
        break;
    case Kind::folder:
        // create_directory without an error_code throws on failure, and the throw fails the test.
        fs::create_directory(path);
        break;
    }
    struct stat before {};
    // lstat records the entry at the path itself before the run, for comparison after it.
    ASSERT_EQ(lstat(path.c_str(), &before), 0);
    const auto run = write(output, path);
    EXPECT_EQ(run.status, 1);
    // Format: "amortize: <option>: <path>: is <described>, not a regular file; it was left as it
    // is".
    EXPECT_EQ(run.err, "amortize: " + output.option + ": " + path + ": is " + notAFile.described +
                           ", not a regular file; it was left as it is\n");
    struct stat after {};
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    // Same type and permissions, same device number and same modification time show that the entry
    // was neither replaced nor written to.
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // Nothing was created beside the target.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"target"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputRefuses,
    testing::Combine(testing::Values(workbook, report),
                     testing::Values(NotAFile{"fifo", Kind::fifo, "a named pipe"},
                                     NotAFile{"device", Kind::device, "a character device"},
                                     NotAFile{"folder", Kind::folder, "a folder"})),
    testsupport::caseName);

// With a report, the workbook is written by the program that starts Qt.
TEST(OutputPath, TheWorkbookBesideAReportFailsOnAClosedStandardOutput)
{
    TempFolder folder;
    // The workbook goes to the closed standard output while the report goes to a file; the error
    // about standard output must still appear, with status 1.
    const auto run =
        amortize(testsupport::concat(loan, {"--xlsx", "-", "--report", folder.file("loan.pdf")}),
                 {.closeOutput = true});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "amortize: standard output: Bad file descriptor\n");
}

// How an output reaches the file a command reads.
enum class Way { samePath, symbolicLink, hardLink };

struct WayCase {
    std::string name;
    Way way;
};

void PrintTo(const WayCase& c, std::ostream* out)
{
    *out << c.name;
}

// Another name for the file at path in its folder, as the way gives it.
std::string reach(const TempFolder& folder, const std::string& path, Way way)
{
    // For samePath nothing is created and the input path itself comes back.
    const std::string other = folder.file("other");
    if (way == Way::samePath)
        return path;
    if (way == Way::symbolicLink)
        fs::create_symlink(fs::path(path).filename(), other);
    else
        fs::create_hard_link(path, other);
    return other;
}

// Minimal loan file: the format key, version 1 and an amount. It is compared byte for byte after
// each run.
const std::string loanFile = R"({"format": "Calvorin loan", "version": 1, "amount": "25000"})";

// Every output with every way of reaching the input: 2 × 3 = 6 cases.
class OutputOverInput : public testing::TestWithParam<std::tuple<Output, WayCase>> {};

TEST_P(OutputOverInput, IsRefusedBeforeTheLoanIsReplaced)
{
    const auto& [output, route] = GetParam();
    TempFolder folder;
    const std::string input = folder.file("car.loan");
    std::ofstream(input) << loanFile;
    // No loan options are given here; --load supplies them. The output path is the input itself or
    // another name for it.
    const auto run = amortize({"--load", input, output.option, reach(folder, input, route.way)});
    // Status 2 and the "Try 'amortize --help'" line mark a usage error, found before anything is
    // written.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "amortize: " + output.option +
                           " and --load name the same file\nTry 'amortize --help'.\n");
    EXPECT_EQ(fileText(input), loanFile);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputOverInput,
                         testing::Combine(testing::Values(workbook, report),
                                          testing::Values(WayCase{"same path", Way::samePath},
                                                          WayCase{"symbolic link",
                                                                  Way::symbolicLink},
                                                          WayCase{"hard link", Way::hardLink})),
                         testsupport::caseName);

TEST(OutputOverInput, TheReportIsRefusedOverItsTemplate)
{
    TempFolder folder;
    const std::string input = folder.file("mine.rtm");
    std::ofstream(input) << "a template";
    const auto run =
        amortize({"--template", input, "--report", reach(folder, input, Way::hardLink)});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "amortize: --report and --template name the same file\nTry 'amortize --help'.\n");
    EXPECT_EQ(fileText(input), "a template");
}

struct StandardOutputCase {
    std::string name;
    // Each placeholder is swapped for a path by fileOf; other arguments pass unchanged.
    std::vector<std::string> arguments; // "LOAN" and "BATCH" stand for the files
    // When set, standard input is opened on the batch file, as "--batch -" reads it.
    bool batchOnStandardInput;
    // Which file standard output is appended to.
    std::string writtenTo; // "LOAN" or "BATCH"
    // Option the error message must name.
    std::string option;
};

void PrintTo(const StandardOutputCase& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class StandardOutputOverInput : public testing::TestWithParam<StandardOutputCase> {};

// Standard output added to the file read: a loan file would be damaged, and
// a batch would read its own results without end.
TEST_P(StandardOutputOverInput, IsRefused)
{
    const StandardOutputCase& c = GetParam();
    TempFolder folder;
    const std::string loan = folder.file("car.loan");
    const std::string batch = folder.file("loans.csv");
    const std::string loans = "amount,term\n25000,60\n";
    std::ofstream(loan) << loanFile;
    std::ofstream(batch) << loans;
    const auto fileOf = [&](const std::string& name) {
        // "LOAN" and "BATCH" become the two paths and anything else stays as it is, e.g. "--batch
        // -" keeps its "-".
        return name == "LOAN" ? loan : name == "BATCH" ? batch : name;
    };
    std::vector<std::string> arguments;
    for (const std::string& argument : c.arguments)
        arguments.push_back(fileOf(argument));
    // appendOutput opens the file for appending, so it keeps its content while standard output
    // points at the very file the command reads.
    testsupport::ProcessSetup setup{.outputPath = fileOf(c.writtenTo), .appendOutput = true};
    // In the "-" batch case, standard input and standard output are the same file.
    if (c.batchOnStandardInput)
        setup.inputPath = batch;
    const auto run = amortize(arguments, setup);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "amortize: standard output is the file that " + c.option + " reads\n");
    // Both files must be byte for byte as written, whichever one was the target.
    EXPECT_EQ(fileText(loan), loanFile);
    EXPECT_EQ(fileText(batch), loans);
}

// Four cases: a loan with and without --summary, a batch by path, and a batch on standard input.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardOutputOverInput,
    testing::Values(StandardOutputCase{"loan", {"--load", "LOAN"}, false, "LOAN", "--load"},
                    StandardOutputCase{
                        "loan summary", {"--load", "LOAN", "--summary"}, false, "LOAN", "--load"},
                    StandardOutputCase{"batch", {"--batch", "BATCH"}, false, "BATCH", "--batch"},
                    StandardOutputCase{
                        "batch on standard input", {"--batch", "-"}, true, "BATCH", "--batch"}),
    testsupport::caseName);

// Standard output sent to another file: the same loan command succeeds and leaves the loan file
// alone.
TEST(StandardOutputOverInput, AnotherFileTakesTheOutput)
{
    TempFolder folder;
    const std::string loan = folder.file("car.loan");
    std::ofstream(loan) << loanFile;
    const auto run =
        amortize({"--load", loan, "--summary"}, {.outputPath = folder.file("summary.txt")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(fileText(loan), loanFile);
    // The summary's first line carries the loan amount with grouping and two decimals: 25000 gives
    // "25,000.00".
    EXPECT_TRUE(fileText(folder.file("summary.txt")).starts_with("Loan Ammount\t25,000.00\n"));
}

struct Name {
    std::string name;
    std::string file;
};

// Prints the file name itself, not the label in name.
void PrintTo(const Name& c, std::ostream* out)
{
    testsupport::printCaseName(c.file, out);
}

class OutputName : public testing::TestWithParam<std::tuple<Output, Name>> {};

TEST_P(OutputName, IsWrittenExactly)
{
    const auto& [output, name] = GetParam();
    TempFolder folder;
    const auto run = write(output, folder.file(name.file));
    ASSERT_EQ(run.status, 0) << run.err;
    // The folder holds exactly the given name: no truncation, no extension added, no temporary
    // file.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{name.file});
    EXPECT_TRUE(holds(output, fileText(folder.file(name.file))));
}

// 250 + ".xlsx" = 255 bytes, the usual NAME_MAX on Linux, so a temporary name made by lengthening
// it would not fit. Non-UTF-8 bytes must reach the file system unchanged, and "-.pdf" must be
// taken as a file name, not as standard output or an option.
INSTANTIATE_TEST_SUITE_P(Cases, OutputName,
                         testing::Combine(testing::Values(workbook, report),
                                          testing::Values(Name{"255 bytes with an extension",
                                                               std::string(250, 'a') + ".xlsx"},
                                                          Name{"255 bytes", std::string(255, 'b')},
                                                          Name{"not UTF-8", "loan \xff\xfe\x80"},
                                                          Name{"leading dash", "-.pdf"})),
                         testsupport::caseName);

} // namespace
