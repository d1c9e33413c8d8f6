// What --xlsx and --report do to the path they are given, tried through
// amortize: links followed, permissions kept, anything but a regular file
// refused and left as it is, "-" for standard output, long and non-UTF-8
// names, nothing stray.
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

const std::vector<std::string> loan = {"--term", "60", "--start", "2011-08-15"};

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An output file and what its content starts with.
struct Output {
    std::string option;
    std::string magic;
};

const Output workbook{"--xlsx", "PK\x03\x04"};
const Output report{"--report", "%PDF-"};

void PrintTo(const Output& output, std::ostream* out)
{
    *out << output.option.substr(2);
}

bool holds(const Output& output, const std::string& bytes)
{
    return bytes.starts_with(output.magic) && bytes.size() > 1000;
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

testsupport::ProcessResult write(const Output& output, const std::string& path,
                                 testsupport::ProcessSetup setup = {})
{
    return amortize(testsupport::concat(loan, {output.option, path}), setup);
}

class OutputPath : public testing::TestWithParam<Output> {};

TEST_P(OutputPath, ALinkIsFollowedAndItsTargetReplaced)
{
    TempFolder folder;
    std::ofstream(folder.file("real")) << "an old file";
    fs::create_symlink("real", folder.file("link"));
    const auto run = write(GetParam(), folder.file("link"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(folder.file("link")));
    EXPECT_TRUE(holds(GetParam(), fileText(folder.file("real"))));
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"link", "real"}));
}

TEST_P(OutputPath, KeepsTheFilesPermissions)
{
    TempFolder folder;
    const std::string path = folder.file("private");
    std::ofstream(path) << "an old file";
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    const auto run = write(GetParam(), path);
    ASSERT_EQ(run.status, 0) << run.err;
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_TRUE(holds(GetParam(), fileText(path)));
}

TEST_P(OutputPath, DashIsStandardOutput)
{
    TempFolder folder;
    const auto run = write(GetParam(), "-", {.workingDirectory = folder.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(holds(GetParam(), run.out));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{});
}

TEST_P(OutputPath, AFullDiskLeavesTheOldFileWhole)
{
    TempFolder folder;
    const std::string path = folder.file("loan");
    std::ofstream(path) << "an old file";
    const auto run =
        amortize(testsupport::concat(loan, {"--term", "1200", GetParam().option, path}),
                 {.fileSizeLimit = 4096});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("amortize: " + GetParam().option + ": " + path + ": "),
              std::string::npos)
        << run.err;
    EXPECT_EQ(fileText(path), "an old file");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"loan"});
}

INSTANTIATE_TEST_SUITE_P(Outputs, OutputPath, testing::Values(workbook, report));

enum class Kind { fifo, device, folder };

struct NotAFile {
    Kind kind;
    std::string described;
};

void PrintTo(const NotAFile& c, std::ostream* out)
{
    testsupport::printCaseName(c.described, out);
}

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
        fs::create_directory(path);
        break;
    }
    struct stat before {};
    ASSERT_EQ(lstat(path.c_str(), &before), 0);
    const auto run = write(output, path);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "amortize: " + output.option + ": " + path + ": is " + notAFile.described +
                           ", not a regular file; it was left as it is\n");
    struct stat after {};
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"target"});
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputRefuses,
                         testing::Combine(testing::Values(workbook, report),
                                          testing::Values(NotAFile{Kind::fifo, "a named pipe"},
                                                          NotAFile{Kind::device,
                                                                   "a character device"},
                                                          NotAFile{Kind::folder, "a folder"})));

struct Name {
    std::string name;
};

void PrintTo(const Name& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class OutputName : public testing::TestWithParam<std::tuple<Output, Name>> {};

TEST_P(OutputName, IsWrittenExactly)
{
    const auto& [output, name] = GetParam();
    TempFolder folder;
    const auto run = write(output, folder.file(name.name));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{name.name});
    EXPECT_TRUE(holds(output, fileText(folder.file(name.name))));
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputName,
                         testing::Combine(testing::Values(workbook, report),
                                          testing::Values(Name{std::string(250, 'a') + ".xlsx"},
                                                          Name{std::string(255, 'b')},
                                                          Name{"loan \xff\xfe\x80"},
                                                          Name{"-.pdf"})));

} // namespace
