/*
 * Saves content so that an existing file is replaced only once its new content is complete and
 * synced to disk. replaceFile resolves links with findTarget, refuses unsuitable targets with
 * refusalOf, and builds a PendingFile in the target's folder. It copies the old permissions, fills
 * and syncs the file through fill, renames it over the target, and then syncs the folder.
 * saveAsNewFile instead links the finished content under the first free numbered name. A path of
 * "-" goes through a temporary file that is then copied to standard output. sameTarget compares
 * resolved files by device and inode.
 */
#include "SafeFile.h"

#include "FileCalls.h"
#include "PendingFile.h"
#include "WholeBuffer.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace output {

namespace {

using detail::fileCalls;

// The loop below runs hops 0 to 40 and follows one link per pass, so a chain of 40 links resolves
// and a 41st gives ELOOP.
constexpr int maxLinkHops = 40; // as the kernel allows
// Numbers 1 to 1000 are tried; number 1 is the name without a number.
constexpr int maxNumberedNames = 1000;
constexpr const char* standardOutputText = "standard output";

std::string errorText(int error)
{
    return std::strerror(error);
}

// For example, "a/b" gives "a", "/b" gives "/", and "b" gives ".".
std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// This avoids a doubled slash, so joining "/" and "x" gives "/x".
std::string joined(const std::string& folder, const std::string& name)
{
    return folder.ends_with('/') ? folder + name : folder + '/' + name;
}

// The file a path writes: the path itself, or where its links lead.
struct Target {
    std::string path;
    std::optional<struct stat> status; // empty when there is no file yet
};

std::variant<std::string, int> readLink(const std::string& path)
{
    // readlink adds no terminator, and a result that fills the whole buffer may have been cut off,
    // so that case is reported as ENAMETOOLONG.
    char buffer[PATH_MAX + 1];
    const ssize_t size = fileCalls().readlink(path.c_str(), buffer, sizeof buffer);
    if (size < 0)
        return errno;
    if (static_cast<std::size_t>(size) == sizeof buffer)
        return ENAMETOOLONG;
    return std::string(buffer, static_cast<std::size_t>(size));
}

// Each link is followed one step at a time with lstat. A relative link is resolved against the
// folder holding the link, so "out/a" pointing to "../b" becomes "out/../b". An absolute link is
// used as it stands.
std::variant<Target, int> findTarget(const std::string& path)
{
    std::string at = path;
    for (int hop = 0; hop <= maxLinkHops; ++hop) {
        struct stat status;
        if (fileCalls().lstat(at.c_str(), &status) != 0)
            return errno == ENOENT ? std::variant<Target, int>(Target{at, std::nullopt}) : errno;
        if (!S_ISLNK(status.st_mode))
            return Target{at, status};
        const auto link = readLink(at);
        if (const int* error = std::get_if<int>(&link))
            return *error;
        const std::string& to = std::get<std::string>(link);
        at = to.starts_with('/') ? to : joined(folderOf(at), to);
    }
    return ELOOP;
}

const char* kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    return "a special file";
}

// Why the target may not be replaced, if it may not: it is checked without
// being opened, since opening a named pipe or a device can wait forever or
// act on the device.
std::optional<std::string> refusalOf(const std::string& path, const Target& target)
{
    // With no file yet, there is nothing to refuse.
    if (!target.status)
        return std::nullopt;
    if (!S_ISREG(target.status->st_mode)) {
        const std::string what = std::string(kindOf(target.status->st_mode)) +
                                 ", not a regular file; it was left as it is";
        // For example, "is a folder, not a regular file; …", or "leads to /x/y, a named pipe, …"
        // when a link was followed.
        return target.path == path ? "is " + what : "leads to " + target.path + ", " + what;
    }
    // The refusal is the system's text for the errno, such as "Permission denied".
    if (fileCalls().access(target.path.c_str(), W_OK) != 0)
        return errorText(errno);
    return std::nullopt;
}

// Writes the content and makes sure it has reached the disk.
std::optional<std::string> fill(PendingFile& file, const ContentWriter& write)
{
    // The writer's own reason is passed on unchanged, and the sync runs only after a successful
    // write.
    if (auto reason = write(file.sink()))
        return reason;
    if (const int error = file.sync())
        return errorText(error);
    return std::nullopt;
}

// The new name itself reaches the disk; a file system that cannot sync a
// folder still has the file in place, so that is no failure.
void syncFolder(const std::string& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fileCalls().fsync(descriptor);
    ::close(descriptor);
}

// Copies a whole file to a descriptor; the reason when it could not.
std::optional<std::string> copyTo(int from, int to)
{
    // Reads 64 KiB pieces by offset, so the descriptor's position does not matter. A short piece
    // ends the copy; a 128 KiB file ends on a third, empty piece whose write does nothing.
    char buffer[64 * 1024];
    for (std::uint64_t offset = 0;; offset += sizeof buffer) {
        const auto got = readWhole(from, offset, buffer);
        if (const auto* reason = std::get_if<std::string>(&got))
            return *reason;
        const std::size_t size = std::get<std::size_t>(got);
        if (auto reason = writeWhole(to, {buffer, size}))
            return reason;
        if (size < sizeof buffer)
            return std::nullopt;
    }
}

std::string temporaryFolder()
{
    // An unset or empty TMPDIR falls back to "/tmp".
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

std::optional<SaveError> writeToStandardOutput(const ContentWriter& write)
{
    // The content is built in a file first, so writers that seek or take a path work. Nothing is
    // synced, and the PendingFile removes its hidden name when it goes out of scope.
    const std::string folder = temporaryFolder();
    PendingFile file(folder);
    if (const int error = file.open())
        return SaveError{standardOutputText,
                         "no temporary file in " + folder + ": " + errorText(error)};
    if (auto reason = write(file.sink()))
        return SaveError{standardOutputText, *reason};
    if (auto reason = copyTo(file.descriptor(), STDOUT_FILENO))
        return SaveError{standardOutputText, *reason};
    return std::nullopt;
}

// Makes every missing folder on the way; the reason names the one that failed.
std::optional<std::string> makeFolders(const std::string& folder)
{
    // The search starts at index 1, so a leading "/" is never a step of its own. "/a/b" makes "/a"
    // and then "/a/b"; an existing step (EEXIST) is passed over.
    for (auto slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string step = folder.substr(0, slash);
        if (fileCalls().mkdir(step.c_str(), 0777) != 0 && errno != EEXIST)
            return "the folder " + step + " could not be made: " + errorText(errno);
        if (slash == std::string::npos)
            return std::nullopt;
    }
}

// For example, 1 gives "report.xlsx" and 2 gives "report (2).xlsx".
std::string numberedName(const std::string& stem, int number, const std::string& suffix)
{
    if (number == 1)
        return stem + suffix;
    return stem + " (" + std::to_string(number) + ")" + suffix;
}

} // namespace

std::optional<SaveError> replaceFile(const std::string& path, const ContentWriter& write)
{
    // "-" is handled before any lookup on the file system.
    if (path == standardOutputName)
        return writeToStandardOutput(write);
    const auto found = findTarget(path);
    if (const int* error = std::get_if<int>(&found))
        return SaveError{path, errorText(*error)};
    const Target& target = std::get<Target>(found);
    if (auto refusal = refusalOf(path, target))
        return SaveError{path, *refusal};

    // The pending file lives in the resolved target's folder, so the final rename stays within one
    // folder.
    const std::string folder = folderOf(target.path);
    PendingFile file(folder);
    int error = file.open();
    // Only a replaced file lends its permissions; a new file keeps the mode it was opened with.
    if (!error && target.status)
        error = file.takePermissions(*target.status);
    // On any early return, the PendingFile destructor closes the file and removes any hidden name.
    if (error)
        return SaveError{path, errorText(error)};
    if (auto reason = fill(file, write))
        return SaveError{path, *reason};
    // The rename goes over target.path, not path, so a link stays a link and the file it leads to
    // gets the new content.
    if (const int renameError = file.replace(target.path))
        return SaveError{path, errorText(renameError)};
    syncFolder(folder);
    return std::nullopt;
}

std::optional<SaveError> replaceFileWith(const std::string& path, std::string_view bytes)
{
    // The lambda holds a view of bytes, which are used only within this call.
    return replaceFile(
        path, [bytes](const FileSink& sink) { return writeWhole(sink.descriptor, bytes); });
}

std::variant<std::string, SaveError> saveAsNewFile(const std::string& folder,
                                                   const std::string& stem,
                                                   const std::string& suffix,
                                                   const ContentWriter& write)
{
    // The unnumbered name labels errors that happen before any name is tried.
    const std::string first = joined(folder, stem + suffix);
    if (auto reason = makeFolders(folder))
        return SaveError{first, *reason};
    PendingFile file(folder);
    if (const int error = file.open())
        return SaveError{first, errorText(error)};
    if (auto reason = fill(file, write))
        return SaveError{first, *reason};
    // If "report.xlsx" and "report (2).xlsx" exist, linkAs fails twice with EEXIST and the third
    // pass saves "report (3).xlsx".
    for (int number = 1; number <= maxNumberedNames; ++number) {
        const std::string path = joined(folder, numberedName(stem, number, suffix));
        const int error = file.linkAs(path);
        if (!error) {
            syncFolder(folder);
            return path;
        }
        // Any other error stops at once and names the path that was being tried.
        if (error != EEXIST)
            return SaveError{path, errorText(error)};
    }
    return SaveError{first, "every name up to \"" + numberedName(stem, maxNumberedNames, suffix) +
                                "\" is taken"};
}

bool sameTarget(const std::string& first, const std::string& second)
{
    if (first == standardOutputName || second == standardOutputName)
        return first == second;
    // If either lookup fails, only the path strings are compared.
    const auto a = findTarget(first);
    const auto b = findTarget(second);
    if (!std::holds_alternative<Target>(a) || !std::holds_alternative<Target>(b))
        return first == second;
    const Target& x = std::get<Target>(a);
    const Target& y = std::get<Target>(b);
    // Two existing files match by device and inode, so a hard link or a symbolic link to the same
    // file counts as the same.
    if (x.status && y.status)
        return x.status->st_dev == y.status->st_dev && x.status->st_ino == y.status->st_ino;
    struct stat folderX, folderY;
    // Files that do not exist yet match when their folders are the same folder (stat follows links
    // here) and their names are equal, so "./x" matches "x".
    if (::stat(folderOf(x.path).c_str(), &folderX) != 0 ||
        ::stat(folderOf(y.path).c_str(), &folderY) != 0)
        return x.path == y.path;
    return folderX.st_dev == folderY.st_dev && folderX.st_ino == folderY.st_ino &&
           nameOf(x.path) == nameOf(y.path);
}

} // namespace output
