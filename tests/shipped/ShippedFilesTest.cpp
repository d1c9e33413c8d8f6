/*
 * Tests ShippedFiles, which starts from a program folder and decides whether the program is
 * installed, where its data, manual and configuration lie, and which paths belong to it. The
 * layout cases build bare folder trees in a temporary folder and compare each location after
 * lexical normalization. The Installation fixture lays out a system-prefix tree with real files,
 * then checks ownership by path, through "..", and through a symbolic link. A build folder, and
 * the running test program, count as not installed and own nothing.
 */
#include "shipped/ShippedFiles.h"

#include "CaseName.h"
#include "app/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using shipped::ShippedFiles;
using testsupport::TempFolder;

namespace {

// A tree of folders as an installation or a build lays them out, and where
// the files are then expected, all relative to the tree's root.
struct Layout {
    // Shown as the case's name in test output.
    const char* name;
    // Created under the root before ShippedFiles is made, since whether the layout counts as
    // installed depends on which of them exist.
    std::vector<const char*> folders;
    // The folder handed to ShippedFiles; kept as given, trailing slash included.
    const char* programFolder;
    bool installed;
    // The remaining fields are the expected locations, relative to the root.
    const char* dataFolder;
    const char* manualFolder;
    const char* configFile;
};

void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << layout.name;
}

class Layouts : public testing::TestWithParam<Layout> {};

TEST_P(Layouts, FindTheFilesWhereTheLayoutPutsThem)
{
    // Each case gets a fresh temporary root, so folders from one layout never affect another.
    const Layout& layout = GetParam();
    const TempFolder temp;
    const fs::path root = temp.path();
    for (const char* folder : layout.folders)
        fs::create_directories(root / folder);
    const ShippedFiles files(root / layout.programFolder);
    EXPECT_EQ(files.installed(), layout.installed);
    // Compared without normalization: the program folder must come back exactly as it was passed.
    EXPECT_EQ(files.programFolder(), root / layout.programFolder);
    // Normalized so that a location reached by going up with ".." from the program folder compares
    // equal to the plain path.
    EXPECT_EQ(files.dataFolder().lexically_normal(), root / layout.dataFolder);
    EXPECT_EQ(files.manualFolder().lexically_normal(), root / layout.manualFolder);
    EXPECT_EQ(files.configFile().lexically_normal(), root / layout.configFile);
}

// With the /usr prefix the configuration sits under /etc at the root, while any other prefix keeps
// etc under itself: usr/local gives usr/local/etc/calvorin/CONFIG.INI. A libexec/calvorin folder
// with no share/calvorin beside it is not installed, so everything stays beside the program.
INSTANTIATE_TEST_SUITE_P(
    Places, Layouts,
    testing::Values(Layout{"buildFolder",
                           {"build/app"},
                           "build/app",
                           false,
                           "build/app",
                           "build/app/manual",
                           "build/app/CONFIG.INI"},
                    // DESTDIR=root cmake --install --prefix /usr, or the package.
                    Layout{"systemPrefix",
                           {"usr/libexec/calvorin", "usr/share/calvorin"},
                           "usr/libexec/calvorin",
                           true,
                           "usr/share/calvorin",
                           "usr/share/doc/calvorin/manual",
                           "etc/calvorin/CONFIG.INI"},
                    Layout{"otherPrefix",
                           {"usr/local/libexec/calvorin", "usr/local/share/calvorin"},
                           "usr/local/libexec/calvorin",
                           true,
                           "usr/local/share/calvorin",
                           "usr/local/share/doc/calvorin/manual",
                           "usr/local/etc/calvorin/CONFIG.INI"},
                    Layout{"folderNamedAsInstalledWithoutData",
                           {"copy/libexec/calvorin"},
                           "copy/libexec/calvorin",
                           false,
                           "copy/libexec/calvorin",
                           "copy/libexec/calvorin/manual",
                           "copy/libexec/calvorin/CONFIG.INI"},
                    Layout{"programFolderWithATrailingSlash",
                           {"opt/libexec/calvorin", "opt/share/calvorin"},
                           "opt/libexec/calvorin/",
                           true,
                           "opt/share/calvorin",
                           "opt/share/doc/calvorin/manual",
                           "opt/etc/calvorin/CONFIG.INI"}),
    testsupport::caseName);

TEST(RunningProgram, IsFoundThroughItsRealPath)
{
    // canonical resolves the /proc/self/exe link to the executable's real path, so the comparison
    // also holds when the program was started through a link.
    const fs::path self = fs::canonical("/proc/self/exe");
    EXPECT_EQ(ShippedFiles::running().programFolder(), self.parent_path());
    // The tests run in the build, where the files are beside the programs.
    EXPECT_FALSE(ShippedFiles::running().installed());
}

class Installation : public testing::Test {
protected:
    // Creates the folders, then one small file each for the program, the data and the
    // configuration, so that ownership is checked against files that exist.
    Installation()
    {
        fs::create_directories(programs);
        fs::create_directories(data);
        fs::create_directories(root / "etc/calvorin");
        fs::create_directories(user);
        for (const fs::path& file :
             {programs / "calvorin", data / "Amortization.rtm", root / "etc/calvorin/CONFIG.INI"})
            std::ofstream(file) << "shipped\n";
    }

    // The members below are initialized in declaration order: root reads temp, and the other paths
    // build on root, so this order must be kept.
    TempFolder temp;
    fs::path root = temp.path();
    fs::path programs = root / "usr/libexec/calvorin";
    fs::path data = root / "usr/share/calvorin";
    fs::path user = root / "home/user/.local/share/Calvorin";
    // Made once the tree is there, as a running program is.
    ShippedFiles files() const { return ShippedFiles(programs); }
};

TEST_F(Installation, OwnsItsProgramsDataAndConfiguration)
{
    // new.rtm does not exist and the manual folder is never created: ownership is expected to
    // follow from where a path lies, not from whether it exists.
    EXPECT_TRUE(files().owns(programs / "calvorin"));
    EXPECT_TRUE(files().owns(data / "Amortization.rtm"));
    EXPECT_TRUE(files().owns(data / "new.rtm"));
    EXPECT_TRUE(files().owns(root / "etc/calvorin/CONFIG.INI"));
    // Leads to the same file as data/Amortization.rtm once the ".." is resolved.
    EXPECT_TRUE(files().owns(root / "usr/bin/../share/calvorin/Amortization.rtm"));
    EXPECT_TRUE(files().owns(root / "usr/share/doc/calvorin/manual/index.html"));
}

TEST_F(Installation, OwnsNoFileOfTheUser)
{
    // Names that only begin with an owned folder's name, such as calvorin-old or calvorin.rtm,
    // must not count as inside it.
    EXPECT_FALSE(files().owns(user / "Amortization.rtm"));
    EXPECT_FALSE(files().owns(root / "etc/calvorin.rtm"));
    EXPECT_FALSE(files().owns(root / "usr/share/calvorin-old/Amortization.rtm"));
    EXPECT_FALSE(files().owns(root / "usr/share/doc/calvorin-notes/index.html"));
}

TEST_F(Installation, OwnsWhatALinkLeadsTo)
{
    // The link itself lies in the user's folder, but the file it leads to lies in the shipped
    // data.
    fs::create_symlink(data / "Amortization.rtm", user / "Amortization.rtm");
    EXPECT_TRUE(files().owns(user / "Amortization.rtm"));
}

TEST(BuildFolder, OwnsNothing)
{
    const TempFolder temp;
    const fs::path root = temp.path();
    // The root is the program folder itself, so these files lie right beside the program and are
    // still not owned.
    const ShippedFiles files(root);
    EXPECT_FALSE(files.owns(root / "Amortization.rtm"));
    EXPECT_FALSE(files.owns(root / "CONFIG.INI"));
}

} // namespace
