// What --xlsx does to the path it is given, tried through amortize: links
// followed, permissions kept, anything but a regular file refused and left as
// it is, "-" for standard output, long and non-UTF-8 names, nothing stray.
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

bool isWorkbook(const std::string& bytes)
{
    return bytes.starts_with("PK\x03\x04") && bytes.size() > 1000;
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

testsupport::ProcessResult writeWorkbook(const std::string& path)
{
    return amortize(testsupport::concat(loan, {"--xlsx", path}));
}

TEST(WorkbookPath, ALinkIsFollowedAndItsTargetReplaced)
{
    TempFolder folder;
    std::ofstream(folder.file("real.xlsx")) << "an old workbook";
    fs::create_symlink("real.xlsx", folder.file("link.xlsx"));
    const auto run = writeWorkbook(folder.file("link.xlsx"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(folder.file("link.xlsx")));
    EXPECT_TRUE(isWorkbook(fileText(folder.file("real.xlsx"))));
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"link.xlsx", "real.xlsx"}));
}

TEST(WorkbookPath, KeepsTheFilesPermissions)
{
    TempFolder folder;
    const std::string path = folder.file("private.xlsx");
    std::ofstream(path) << "an old workbook";
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    const auto run = writeWorkbook(path);
    ASSERT_EQ(run.status, 0) << run.err;
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_TRUE(isWorkbook(fileText(path)));
}

enum class Kind { fifo, device, folder };

struct NotAFile {
    Kind kind;
    std::string described;
};

void PrintTo(const NotAFile& c, std::ostream* out)
{
    testsupport::printCaseName(c.described, out);
}

class WorkbookRefuses : public testing::TestWithParam<NotAFile> {};

TEST_P(WorkbookRefuses, WhatIsNoRegularFileAndLeavesIt)
{
    TempFolder folder;
    const std::string path = folder.file("target");
    switch (GetParam().kind) {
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
    const auto run = writeWorkbook(path);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "amortize: --xlsx: " + path + ": is " + GetParam().described +
                           ", not a regular file; it was left as it is\n");
    struct stat after {};
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"target"});
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkbookRefuses,
                         testing::Values(NotAFile{Kind::fifo, "a named pipe"},
                                         NotAFile{Kind::device, "a character device"},
                                         NotAFile{Kind::folder, "a folder"}));

struct Name {
    std::string name;
};

void PrintTo(const Name& c, std::ostream* out)
{
    testsupport::printCaseName(c.name, out);
}

class WorkbookName : public testing::TestWithParam<Name> {};

TEST_P(WorkbookName, IsWrittenExactly)
{
    TempFolder folder;
    const auto run = writeWorkbook(folder.file(GetParam().name));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{GetParam().name});
    EXPECT_TRUE(isWorkbook(fileText(folder.file(GetParam().name))));
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkbookName,
                         testing::Values(Name{std::string(250, 'a') + ".xlsx"},
                                         Name{std::string(255, 'b')},
                                         Name{"loan \xff\xfe\x80.xlsx"}, Name{"-.xlsx"}));

TEST(WorkbookPath, DashIsStandardOutput)
{
    TempFolder folder;
    const auto run =
        amortize(testsupport::concat(loan, {"--xlsx", "-"}), {.workingDirectory = folder.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(isWorkbook(run.out));
    writeWorkbook(folder.file("loan.xlsx"));
    EXPECT_EQ(run.out.size(), fileText(folder.file("loan.xlsx")).size());
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"loan.xlsx"});
}

TEST(WorkbookPath, AFullDiskLeavesTheOldFileWhole)
{
    TempFolder folder;
    const std::string path = folder.file("loan.xlsx");
    std::ofstream(path) << "an old workbook";
    const auto run = amortize(testsupport::concat(loan, {"--term", "1200", "--xlsx", path}),
                              {.fileSizeLimit = 4096});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("amortize: --xlsx: " + path + ": "), std::string::npos) << run.err;
    EXPECT_EQ(fileText(path), "an old workbook");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"loan.xlsx"});
}

} // namespace
