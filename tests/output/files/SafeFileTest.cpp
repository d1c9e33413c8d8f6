// The rule every save of a user's file follows, tried on every kind of thing
// a path can name, with the system made to fail at each step, and with the
// writer killed halfway. Plain C++ and POSIX, like the rule itself.
#include "output/files/SafeFile.h"

#include "CaseName.h"
#include "FileSizeLimit.h"
#include "TemporaryFolder.h"
#include "output/files/FileCalls.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using output::ContentWriter;
using output::FileSink;
using output::SaveError;
using output::detail::FileCalls;
using output::detail::fileCalls;

// Writes the bytes through the descriptor, then fails with the given reason
// when there is one, as a writer stopped by a full disk would.
ContentWriter writing(std::string bytes, std::string failure = {})
{
    // The loop resends the rest after a partial write, advancing done by what write returned. A
    // negative return gives strerror(errno).
    return [bytes, failure](const FileSink& sink) -> std::optional<std::string> {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t written =
                ::write(sink.descriptor, bytes.data() + done, bytes.size() - done);
            if (written < 0)
                return std::string(std::strerror(errno));
            done += static_cast<std::size_t>(written);
        }
        // A failure is reported only after every byte was written, as happens when a disk fills
        // during a save.
        if (!failure.empty())
            return failure;
        return std::nullopt;
    };
}

// Writes through the sink's name, as libraries that take only a name do, and
// seeks back to change what it wrote first.
ContentWriter writingByName(std::string bytes)
{
    return [bytes](const FileSink& sink) -> std::optional<std::string> {
        // No O_CREAT, so the sink's name must already lead to the pending file. Writing "?" and
        // then pwrite at offset 0 checks that the name and the rule's file are one file; for "new"
        // the file reads "?" and then "new".
        const int descriptor = ::open(sink.path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (descriptor < 0)
            return std::string(std::strerror(errno));
        const bool written = ::write(descriptor, "?", 1) == 1 &&
                             ::pwrite(descriptor, bytes.data(), bytes.size(), 0) ==
                                 static_cast<ssize_t>(bytes.size());
        ::close(descriptor);
        // Any short write is reported with the fixed reason "short write".
        return written ? std::nullopt : std::optional<std::string>("short write");
    };
}

mode_t usualMode()
{
    // umask can only be read by setting it, so it is set to 0 and restored at once. With mask 022
    // the usual mode is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Cases print by their names.
template <typename Case>
requires requires(const Case& c)
{
    // The constraint limits this template to cases that have a name member, so Pending gets its
    // own PrintTo.
    c.name;
}
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// The calls are the system's own again when a test ends.
class SystemCallsRestored : public testing::Test {
protected:
    // Tests replace entries of the shared fileCalls table; restoring it here keeps a broken call
    // from reaching the next test.
    void TearDown() override { fileCalls() = output::detail::systemFileCalls(); }
};

// Mimics a failing system call: it sets errno and returns -1.
int fail(int error)
{
    errno = error;
    return -1;
}

bool isUnnamedFile(int flags)
{
    // O_TMPFILE includes the O_DIRECTORY bit on Linux, so a plain nonzero test would also match an
    // ordinary directory open; comparing against the whole mask avoids that.
    return (flags & O_TMPFILE) == O_TMPFILE;
}

// Where unnamed files are not to be had, the rule falls back on a hidden
// name: every table below runs both ways.
enum class Pending { unnamed, hiddenName };

void usePending(Pending pending)
{
    // Only opens asking for an unnamed file fail, with EOPNOTSUPP; every other open goes to the
    // system. Pending::unnamed leaves the calls as they are.
    if (pending == Pending::hiddenName)
        fileCalls().open = [](const char* path, int flags, mode_t mode) {
            return isUnnamedFile(flags) ? fail(EOPNOTSUPP) : ::open(path, flags, mode);
        };
}

const char* nameOf(Pending pending)
{
    return pending == Pending::unnamed ? "Unnamed" : "HiddenName";
}

void PrintTo(Pending pending, std::ostream* out)
{
    *out << nameOf(pending);
}

// Gives names such as "SymlinkHiddenName" for each pairing of a case with a pending mode.
const auto byNameAndPending = [](const auto& info) {
    const auto& [c, pending] = info.param;
    return c.name + std::string(nameOf(pending));
};

// ---- What the path names --------------------------------------------------

enum class Existing {
    nothing,
    regularFile,
    symlink,         // "link" to the regular file "target"
    danglingSymlink, // "link" to "sub/target", which does not exist
    // "link" to the absolute path of the named pipe "target".
    symlinkToFifo,
    // A link whose target is its own name, so following it fails with ELOOP.
    symlinkLoop,
    fifo,
    characterDevice,
    blockDevice,
    folder,
    socket,
    missingFolder, // the path's folder does not exist
};

struct TargetCase {
    const char* name;
    Existing existing;
    std::string fileName; // what the path names in the test's folder
    mode_t mode;          // of an existing regular file
    const char* refusal;  // part of the reason; nullptr when the save succeeds
};

// Makes what the case names; returns the path to save to.
std::string prepare(const TemporaryFolder& folder, const TargetCase& c)
{
    // Each branch makes in the test's folder the thing the case names, under the case's file name.
    const std::string path = folder.path(c.fileName);
    switch (c.existing) {
    case Existing::nothing:
        break;
    case Existing::regularFile:
        writeFile(path, "old", c.mode);
        break;
    case Existing::symlink:
        writeFile(folder.path("target"), "old", c.mode);
        EXPECT_EQ(::symlink("target", path.c_str()), 0);
        break;
    case Existing::danglingSymlink:
        EXPECT_EQ(::mkdir(folder.path("sub").c_str(), 0755), 0);
        // "sub" exists but "sub/target" does not, so a save through the link creates a file inside
        // "sub".
        EXPECT_EQ(::symlink("sub/target", path.c_str()), 0);
        break;
    case Existing::symlinkToFifo:
        EXPECT_EQ(::mkfifo(folder.path("target").c_str(), 0644), 0);
        EXPECT_EQ(::symlink(folder.path("target").c_str(), path.c_str()), 0);
        break;
    case Existing::symlinkLoop:
        EXPECT_EQ(::symlink(c.fileName.c_str(), path.c_str()), 0);
        break;
    case Existing::fifo:
        EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
        break;
    case Existing::characterDevice:
    case Existing::blockDevice:
        // No driver answers to device 0:0, so nothing could act on it.
        if (::mknod(path.c_str(),
                    (c.existing == Existing::characterDevice ? S_IFCHR : S_IFBLK) | 0666,
                    makedev(0, 0)) != 0)
            return {};
        break;
    case Existing::folder:
        EXPECT_EQ(::mkdir(path.c_str(), 0755), 0);
        break;
    case Existing::socket:
        bindSocket(path);
        break;
    case Existing::missingFolder:
        // "missing" is never created, so the path's folder does not exist.
        return folder.path("missing/" + c.fileName);
    }
    return path;
}

class SavedTarget : public SystemCallsRestored,
                    public testing::WithParamInterface<std::tuple<TargetCase, Pending>> {};

TEST_P(SavedTarget, IsReplacedWhenRegularAndLeftAsItIsOtherwise)
{
    const auto& [c, pending] = GetParam();
    usePending(pending);
    const TemporaryFolder folder;
    const std::string path = prepare(folder, c);
    // errno is still the one left by the failed mknod in prepare.
    if (path.empty())
        GTEST_SKIP() << "no device nodes here: " << std::strerror(errno);
    const std::vector<std::string> before = folder.entries();
    // Taken before the save so that a refusal can be shown to have left the target exactly as it
    // was.
    const FileFacts oldFacts = factsOf(path);

    // Writing by name checks that the sink's name leads to the same file as its descriptor.
    const auto error = output::replaceFile(path, writingByName("new"));

    if (c.refusal) {
        ASSERT_TRUE(error) << "saved over " << c.name;
        EXPECT_EQ(error->path, path);
        // The refusal text need only appear somewhere in the reason.
        EXPECT_NE(error->reason.find(c.refusal), std::string::npos) << error->reason;
        EXPECT_EQ(factsOf(path), oldFacts) << "what was there is untouched";
        EXPECT_EQ(folder.entries(), before) << "no file was added";
        return;
    }
    ASSERT_FALSE(error) << error->reason;
    // For the symlink cases the path must still be a link after the save; the new content went to
    // the file it leads to.
    EXPECT_EQ(lstatMode(path) & S_IFMT,
              c.existing == Existing::regularFile || c.existing == Existing::nothing ? S_IFREG
                                                                                     : S_IFLNK)
        << "a link stays a link";
    EXPECT_EQ(readFile(path), "new");
    // A new file, including the one made through a dangling link, gets the usual mode; an existing
    // file keeps its own. For example, PrivateFile stays 0600 and Symlink keeps the target's 0640.
    EXPECT_EQ(statMode(path) & 07777,
              c.existing == Existing::nothing || c.existing == Existing::danglingSymlink
                  ? usualMode()
                  : c.mode);
    std::vector<std::string> expected = before;
    // A new file adds its own name, and a dangling link adds "sub/target", the file created
    // through it; nothing else may appear.
    if (c.existing == Existing::nothing)
        expected = sorted(expected, c.fileName);
    if (c.existing == Existing::danglingSymlink)
        expected = sorted(expected, "sub/target");
    EXPECT_EQ(folder.entries(), expected) << "nothing else is left behind";
}

const std::string longName(250, 'n');
// 250 bytes plus ".xlsx" is 255 bytes, the longest single name common Linux file systems allow;
// the NameTooLong case uses 256 bytes and expects ENAMETOOLONG.
const std::string longestName = std::string(250, 'n') + ".xlsx";

// Every target case runs with both pending modes. The names that are not UTF-8 are plain byte
// strings and must still save.
INSTANTIATE_TEST_SUITE_P(
    Table, SavedTarget,
    testing::Combine(
        testing::Values(
            TargetCase{"NewFile", Existing::nothing, "out.xlsx", 0, nullptr},
            TargetCase{"RegularFile", Existing::regularFile, "out.xlsx", 0644, nullptr},
            TargetCase{"PrivateFile", Existing::regularFile, "out.xlsx", 0600, nullptr},
            TargetCase{"GroupWritableFile", Existing::regularFile, "out.xlsx", 0664, nullptr},
            TargetCase{"Symlink", Existing::symlink, "link.xlsx", 0640, nullptr},
            TargetCase{"DanglingSymlink", Existing::danglingSymlink, "link.xlsx", 0, nullptr},
            TargetCase{"NewFileOf250Bytes", Existing::nothing, longName, 0, nullptr},
            TargetCase{"FileOf255Bytes", Existing::regularFile, longestName, 0600, nullptr},
            TargetCase{"NameNotUtf8", Existing::nothing, "caf\xe9 \xff.xlsx", 0, nullptr},
            TargetCase{"FileNameNotUtf8", Existing::regularFile, "\xc3(\xa0.xlsx", 0644, nullptr},
            TargetCase{"Fifo", Existing::fifo, "out.xlsx", 0, "is a named pipe"},
            TargetCase{"SymlinkToFifo", Existing::symlinkToFifo, "link.xlsx", 0, "leads to "},
            TargetCase{"CharacterDevice", Existing::characterDevice, "out.xlsx", 0,
                       "is a character device"},
            TargetCase{"BlockDevice", Existing::blockDevice, "out.xlsx", 0, "is a block device"},
            TargetCase{"Folder", Existing::folder, "out.xlsx", 0, "is a folder"},
            TargetCase{"Socket", Existing::socket, "out.sock", 0, "is a socket"},
            TargetCase{"SymlinkLoop", Existing::symlinkLoop, "loop.xlsx", 0, std::strerror(ELOOP)},
            TargetCase{"MissingFolder", Existing::missingFolder, "out.xlsx", 0,
                       std::strerror(ENOENT)},
            TargetCase{"NameTooLong", Existing::nothing, std::string(256, 'n'), 0,
                       std::strerror(ENAMETOOLONG)}),
        testing::Values(Pending::unnamed, Pending::hiddenName)),
    byNameAndPending);

// ---- The system failing at each step --------------------------------------

struct CallFailure {
    const char* name;
    // Replaces one or more entries of the call table before the save; it is a no-op when only the
    // writer fails.
    void (*breakCall)(FileCalls& calls);
    // When nonzero, the expected reason is strerror(error); otherwise it is writerFailure.
    int error; // the errno the broken call fails with; 0 when none fails
    const char* writerFailure;
};

class FailingSystem : public SystemCallsRestored,
                      public testing::WithParamInterface<std::tuple<CallFailure, Pending>> {};

TEST_P(FailingSystem, LeavesTheOldFileAndNoTemporaryOne)
{
    const auto& [c, pending] = GetParam();
    usePending(pending);
    const TemporaryFolder folder;
    const std::string path = folder.path("out.xlsx");
    writeFile(path, "old", 0640);
    // Broken only after writeFile, so the old file is set up with the real calls.
    c.breakCall(fileCalls());

    // The writer puts "new" through the descriptor and may then report writerFailure.
    const auto error = output::replaceFile(path, writing("new", c.writerFailure));

    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, path);
    EXPECT_EQ(error->reason, c.error ? std::strerror(c.error) : c.writerFailure);
    // Restored here, ahead of TearDown, so that nothing checked below runs with a broken call.
    fileCalls() = output::detail::systemFileCalls();
    EXPECT_EQ(readFile(path), "old");
    // The failed save must leave the old file's mode 0640 as well as its content.
    EXPECT_EQ(statMode(path) & 07777, 0640u);
    // Only the old file remains: no temporary or hidden file is left.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"out.xlsx"});
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailingSystem,
    testing::Combine(
        testing::Values(
            CallFailure{"WriterStopsHalfway", [](FileCalls&) {}, 0, "No space left on device"},
            CallFailure{"NoTemporaryFile",
                        [](FileCalls& calls) {
                            // Every open fails, including the one that would create the pending
                            // file.
                            calls.open = [](const char*, int, mode_t) { return fail(EACCES); };
                        },
                        EACCES, ""},
            CallFailure{
                "PermissionsNotKept",
                [](FileCalls& calls) { calls.fchmod = [](int, mode_t) { return fail(EPERM); }; },
                EPERM, ""},
            CallFailure{"SyncFails",
                        [](FileCalls& calls) { calls.fsync = [](int) { return fail(EIO); }; }, EIO,
                        ""},
            CallFailure{"RenameFails",
                        [](FileCalls& calls) {
                            // EXDEV is what rename returns across file systems; the old file must
                            // survive a failing rename.
                            calls.rename = [](const char*, const char*) { return fail(EXDEV); };
                        },
                        EXDEV, ""},
            CallFailure{"CannotTellWhatIsThere",
                        [](FileCalls& calls) {
                            // Without lstat the save cannot tell what the path names, so it must
                            // stop before replacing anything.
                            calls.lstat = [](const char*, struct stat*) { return fail(EACCES); };
                        },
                        EACCES, ""}),
        testing::Values(Pending::unnamed, Pending::hiddenName)),
    byNameAndPending);

// Only a file without a name needs a link before its rename.
INSTANTIATE_TEST_SUITE_P(
    Unnamed, FailingSystem,
    testing::Combine(testing::Values(CallFailure{"NoNameForTheNewFile",
                                                 [](FileCalls& calls) {
                                                     // Only a file without a name needs a link before its
                                                     // rename, so this case runs only with unnamed files.
                                                     calls.link = [](const char*, const char*) {
                                                         return fail(ENOSPC);
                                                     };
                                                 },
                                                 ENOSPC, ""}),
                     testing::Values(Pending::unnamed)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name); });

// Without /proc an unnamed file can be neither named nor opened by name: the
// hidden name takes over and nothing stays behind.
TEST_F(SystemCallsRestored, WithoutProcTheHiddenNameTakesOver)
{
    // Paths under /proc report ENOENT, as if /proc were not mounted, and all other paths reach the
    // system.
    fileCalls().lstat = [](const char* path, struct stat* status) {
        return std::string_view(path).starts_with("/proc/") ? fail(ENOENT) : ::lstat(path, status);
    };
    const TemporaryFolder folder;
    const std::string path = folder.path("out.xlsx");
    writeFile(path, "old", 0644);
    const auto error = output::replaceFile(path, writing("new"));
    ASSERT_FALSE(error) << error->reason;
    EXPECT_EQ(readFile(path), "new");
    // Only out.xlsx is left, so the hidden name was used and then renamed over it.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"out.xlsx"});
}

// ---- Other processes and users --------------------------------------------

// A writer killed halfway, while its file has no name, leaves nothing.
TEST(KilledWriter, LeavesTheOldFileAndNoTemporaryOne)
{
    // Runs once over an existing file and once where no file existed before.
    for (const bool existed : {true, false}) {
        const TemporaryFolder folder;
        const std::string path = folder.path("out.xlsx");
        if (existed)
            writeFile(path, "old", 0644);
        // Through the pipe the child tells the parent it has written, so the kill lands during the
        // write, not before it.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child's writer writes 1 MiB, signals the parent, and then waits forever inside
            // the save.
            output::replaceFile(path, [&ready](const FileSink& sink) -> std::optional<std::string> {
                const std::string half(1 << 20, 'x');
                if (::write(sink.descriptor, half.data(), half.size()) > 0) {
                    // The result is unused, and the attribute keeps the warning about an ignored
                    // write result quiet.
                    [[maybe_unused]] const ssize_t told = ::write(ready[1], "!", 1);
                }
                ::pause();
                return std::nullopt;
            });
            ::_exit(0);
        }
        char signal = 0;
        // Blocks until the child has written its megabyte.
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        // The child must have died from the signal rather than finishing its save.
        EXPECT_TRUE(WIFSIGNALED(status));
        // The test uses the default calls, so the file being written had no name; the folder holds
        // the old file, or nothing if there was none.
        EXPECT_EQ(folder.entries(),
                  existed ? std::vector<std::string>{"out.xlsx"} : std::vector<std::string>{})
            << "existed: " << existed;
        if (existed) {
            EXPECT_EQ(readFile(path), "old");
        }
    }
}

// What an ordinary user may not change (root may change anything, so the
// save runs in a child that gives up root).
struct ForbiddenCase {
    const char* name;
    mode_t folderMode;
    mode_t fileMode;
};

class Forbidden : public testing::TestWithParam<ForbiddenCase> {};

TEST_P(Forbidden, IsRefusedAndLeftAsItIs)
{
    const ForbiddenCase& c = GetParam();
    // The outer folder is 0755 so that it stays readable for the checks after the child runs.
    const TemporaryFolder folder(0755);
    const std::string inner = folder.path("inner");
    ASSERT_EQ(::mkdir(inner.c_str(), 0777), 0);
    const std::string path = inner + "/out.xlsx";
    writeFile(path, "old", c.fileMode);
    // Permissions are narrowed only after the old file is written, since writing needs the folder
    // open.
    ASSERT_EQ(::chmod(inner.c_str(), c.folderMode), 0);

    // The reason comes back as text from the child, or "saved" when nothing refused.
    const std::string reason = inChildAsOrdinaryUser([&path] {
        const auto error = output::replaceFile(path, writing("new"));
        return error ? error->reason : std::string("saved");
    });
    // EACCES is expected in both cases, even for ReadOnlyFile, whose folder would allow a rename.
    EXPECT_EQ(reason, std::strerror(EACCES));
    ::chmod(inner.c_str(), 0755);
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(statMode(path) & 07777, c.fileMode);
    // entries lists paths relative to the test's folder, including those in subfolders.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"inner/out.xlsx"});
}

INSTANTIATE_TEST_SUITE_P(Table, Forbidden,
                         testing::Values(ForbiddenCase{"ReadOnlyFolder", 0555, 0666},
                                         ForbiddenCase{"ReadOnlyFile", 0777, 0444}),
                         testsupport::caseName);

// ---- Full disks and standard output ---------------------------------------

using testsupport::FileSizeLimit;

TEST(FullDisk, LeavesTheOldFileAndNoTemporaryOne)
{
    const TemporaryFolder folder;
    const std::string path = folder.path("out.xlsx");
    writeFile(path, "old", 0644);
    std::optional<SaveError> error;
    {
        // The limit lasts only for this block, so the checks below run without it; 8192 bytes over
        // a 4096-byte limit fail with EFBIG.
        const FileSizeLimit full(4096);
        error = output::replaceFile(path, writing(std::string(8192, 'x')));
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, std::strerror(EFBIG));
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"out.xlsx"});
}

// "-" with standard output on something of the test's own.
struct OutputCase {
    const char* name;
    // stalledFile: a file to which every write takes nothing.
    enum { file, fullFile, closedPipe, stalledFile } output;
    const char* reason; // nullptr: the content arrives whole
};

class StandardOutput : public testing::TestWithParam<OutputCase> {};

TEST_P(StandardOutput, GetsTheContentOrSaysWhyNot)
{
    const OutputCase& c = GetParam();
    const TemporaryFolder folder;
    const std::string outputPath = folder.path("stdout");
    // Larger than a pipe holds and than one piece of the copy; small enough
    // for the temporary file under the full file's limit.
    const std::string content(c.output == OutputCase::fullFile ? 4000 : 200000, 'w');
    // Runs in a child, so that changing standard output, signal handlers and the file size limit
    // never touches the test process.
    const std::string result = inChild([&] {
        int descriptor = -1;
        if (c.output == OutputCase::closedPipe) {
            int ends[2];
            if (::pipe(ends) != 0)
                return std::string("no pipe");
            ::close(ends[0]);
            std::signal(SIGPIPE, SIG_IGN);
            descriptor = ends[1];
        } else {
            descriptor = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        }
        // The file is filled to 8192 bytes and then limited to 8192, so any write to standard
        // output fails. Ignoring SIGXFSZ lets that write return EFBIG instead of the signal ending
        // the child.
        if (c.output == OutputCase::fullFile) {
            const std::string filled(8192, 'f');
            if (::write(descriptor, filled.data(), filled.size()) != 8192)
                return std::string("not filled");
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{8192, 8192};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (c.output == OutputCase::stalledFile) {
            // Every write to standard output reports zero bytes and no error; writes to other
            // descriptors go to the system.
            fileCalls().write = [](int descriptor, const void* data, size_t size) -> ssize_t {
                return descriptor == STDOUT_FILENO ? 0 : ::write(descriptor, data, size);
            };
            ::alarm(60); // a copy that never ends fails the test rather than hanging it
        }
        ::dup2(descriptor, STDOUT_FILENO);
        // "-" names standard output, and errors then carry the path "standard output".
        const auto error = output::replaceFile("-", writingByName(content));
        return error ? error->path + ": " + error->reason : std::string("written");
    });
    if (!c.reason) {
        EXPECT_EQ(result, "written");
        EXPECT_EQ(readFile(outputPath), content);
    } else {
        EXPECT_EQ(result, std::string("standard output: ") + c.reason);
    }
    // The closed pipe never opened the stdout file, so the folder is empty. In every other case
    // only that file is left, with no temporary beside it.
    EXPECT_EQ(folder.entries(), c.output == OutputCase::closedPipe
                                    ? std::vector<std::string>{}
                                    : std::vector<std::string>{"stdout"});
}

INSTANTIATE_TEST_SUITE_P(
    Table, StandardOutput,
    testing::Values(OutputCase{"File", OutputCase::file, nullptr},
                    OutputCase{"FullFile", OutputCase::fullFile, std::strerror(EFBIG)},
                    OutputCase{"ClosedPipe", OutputCase::closedPipe, std::strerror(EPIPE)},
                    OutputCase{"WriteTakesNothing", OutputCase::stalledFile,
                               "the system wrote nothing and gave no reason"}),
    testsupport::caseName);

// ---- New files that never replace one ------------------------------------

TEST(SaveAsNewFile, NumbersTheNameInsteadOfReplacingAFile)
{
    const TemporaryFolder root;
    // Neither "cache" nor "exports" exists before the first save.
    const std::string folder = root.path("cache/exports");
    std::vector<std::string> paths;
    for (const char* bytes : {"first", "second", "third"}) {
        const auto saved = output::saveAsNewFile(folder, "Amortization X", ".xlsx", writing(bytes));
        ASSERT_TRUE(std::holds_alternative<std::string>(saved))
            << std::get<SaveError>(saved).reason;
        paths.push_back(std::get<std::string>(saved));
    }
    // entries lists files with their folders relative to the root.
    EXPECT_EQ(root.entries(), (std::vector<std::string>{"cache/exports/Amortization X (2).xlsx",
                                                        "cache/exports/Amortization X (3).xlsx",
                                                        "cache/exports/Amortization X.xlsx"}));
    EXPECT_EQ(paths[0], folder + "/Amortization X.xlsx");
    EXPECT_EQ(readFile(paths[0]), "first");
    EXPECT_EQ(paths[1], folder + "/Amortization X (2).xlsx");
    EXPECT_EQ(readFile(paths[1]), "second");
    EXPECT_EQ(readFile(paths[2]), "third");
}

TEST(SaveAsNewFile, GivesTheUsualPermissions)
{
    const TemporaryFolder root;
    const auto saved = output::saveAsNewFile(root.path(""), "saved", ".xlsx", writing("y"));
    ASSERT_TRUE(std::holds_alternative<std::string>(saved));
    // The same rule as in the target test: 0666 with the umask applied.
    EXPECT_EQ(statMode(std::get<std::string>(saved)) & 07777, usualMode());
}

// A file that takes the name while the content is written keeps it.
TEST(SaveAsNewFile, NeverReplacesAFileThatAppearsMeanwhile)
{
    const TemporaryFolder root;
    const std::string taken = root.path("saved.xlsx");
    // The writer takes "saved.xlsx" with another file while the save is still writing its content.
    const auto saved =
        output::saveAsNewFile(root.path(""), "saved", ".xlsx", [&taken](const FileSink& sink) {
            writeFile(taken, "someone else's", 0644);
            return writing("mine")(sink);
        });
    ASSERT_TRUE(std::holds_alternative<std::string>(saved));
    // The save moves on to the next number instead of replacing the file that appeared.
    EXPECT_EQ(std::get<std::string>(saved), root.path("saved (2).xlsx"));
    EXPECT_EQ(readFile(taken), "someone else's");
    EXPECT_EQ(readFile(root.path("saved (2).xlsx")), "mine");
}

// A failed save reports why and leaves no file, partial or hidden.
struct NewFileFailure {
    const char* name;
    const char* folder;  // under the test's root, which holds a regular file "file"
    const char* failure; // of the writer; empty when it succeeds
    int error;           // the errno reported otherwise
};

class SaveAsNewFileFailure
    : public SystemCallsRestored,
      public testing::WithParamInterface<std::tuple<NewFileFailure, Pending>> {};

// Runs with both pending modes, so neither an unnamed nor a hidden file may survive a failure.
TEST_P(SaveAsNewFileFailure, ReportsWhyAndLeavesNoFile)
{
    const auto& [c, pending] = GetParam();
    usePending(pending);
    const TemporaryFolder root;
    writeFile(root.path("file"), "untouched", 0644);
    const auto saved = output::saveAsNewFile(root.path(c.folder), "Amortization X", ".xlsx",
                                             writing("partial", c.failure));
    ASSERT_TRUE(std::holds_alternative<SaveError>(saved));
    const SaveError& error = std::get<SaveError>(saved);
    // The error carries the full path the first name would have had, even when the folder could
    // not be made.
    EXPECT_EQ(error.path, root.path(c.folder) + "/Amortization X.xlsx") << "the full path";
    if (*c.failure) {
        EXPECT_EQ(error.reason, c.failure);
    } else {
        // The system's reason need only appear within the reported text.
        EXPECT_NE(error.reason.find(std::strerror(c.error)), std::string::npos) << error.reason;
    }
    // Only the untouched "file" remains; no folder or file is left from the failed save.
    EXPECT_EQ(root.entries(), std::vector<std::string>{"file"});
    EXPECT_EQ(readFile(root.path("file")), "untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveAsNewFileFailure,
    testing::Combine(testing::Values(NewFileFailure{"FolderUnderARegularFile", "file/exports", "",
                                                    ENOTDIR},
                                     NewFileFailure{"FolderIsARegularFile", "file", "", ENOTDIR},
                                     NewFileFailure{"WriterStopsHalfway", "exports",
                                                    "No space left on device", 0}),
                     testing::Values(Pending::unnamed, Pending::hiddenName)),
    byNameAndPending);

// ---- Two paths, one file --------------------------------------------------

struct SameTargetCase {
    const char* name;
    const char* first;
    const char* second;
    bool same;
};

class SameTarget : public testing::TestWithParam<SameTargetCase> {};

// The test's folder holds the file "a", the folder "sub", and "link" to "a".
TEST_P(SameTarget, FollowsLinksAndFolders)
{
    const SameTargetCase& c = GetParam();
    const TemporaryFolder folder;
    writeFile(folder.path("a"), "a", 0644);
    ASSERT_EQ(::mkdir(folder.path("sub").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("a", folder.path("link").c_str()), 0);
    // "-" is passed as is, so it stays the name for standard output; other names are resolved
    // under the test's folder.
    const auto at = [&folder](const char* name) {
        return *name == '-' ? std::string(name) : folder.path(name);
    };
    EXPECT_EQ(output::sameTarget(at(c.first), at(c.second)), c.same);
}

// "b" does not exist, yet "b" and "sub/../b" count as the same target; "-" matches only "-".
INSTANTIATE_TEST_SUITE_P(Table, SameTarget,
                         testing::Values(SameTargetCase{"SameName", "a", "a", true},
                                         SameTargetCase{"OtherName", "a", "b", false},
                                         SameTargetCase{"ThroughAFolder", "a", "sub/../a", true},
                                         SameTargetCase{"NewFileThroughAFolder", "b", "sub/../b",
                                                        true},
                                         SameTargetCase{"LinkAndItsFile", "link", "a", true},
                                         SameTargetCase{"BothStandardOutput", "-", "-", true},
                                         SameTargetCase{"StandardOutputAndAFile", "-", "a", false}),
                         testsupport::caseName);

} // namespace
