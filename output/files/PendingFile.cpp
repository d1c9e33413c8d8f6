#include "PendingFile.h"

#include "FileCalls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace output {

namespace {

using detail::fileCalls;

constexpr int maxNameAttempts = 100;

std::string descriptorPath(int descriptor)
{
    return "/proc/self/fd/" + std::to_string(descriptor);
}

// ".calvorin-" and eight hexadecimal digits: short, so that the longest final
// name a folder allows never makes it too long.
std::string hiddenName()
{
    thread_local std::mt19937 random{std::random_device{}()};
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(random()));
    return std::string(".calvorin-") + digits;
}

// Tries fresh hidden names in folder until take(name) succeeds on one,
// which becomes taken; a name in use (EEXIST) is passed over. 0 or the errno
// of the failure.
template <typename Take>
int takeHiddenName(const std::string& folder, std::string& taken, Take take)
{
    for (int attempt = 0; attempt < maxNameAttempts; ++attempt) {
        const std::string path = folder + '/' + hiddenName();
        if (take(path)) {
            taken = path;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

bool lacksUnnamedFiles(int error)
{
    // EISDIR: a kernel that predates them; EOPNOTSUPP: a file system without.
    return error == EOPNOTSUPP || error == EISDIR;
}

} // namespace

PendingFile::PendingFile(std::string folder) : folder_(std::move(folder)) {}

PendingFile::~PendingFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    if (!hiddenPath_.empty())
        fileCalls().unlink(hiddenPath_.c_str());
}

int PendingFile::open()
{
    descriptor_ = fileCalls().open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (descriptor_ < 0)
        return lacksUnnamedFiles(errno) ? openNamed() : errno;
    // Without /proc an unnamed file could neither be opened by name nor linked.
    struct stat status;
    if (fileCalls().lstat(descriptorPath(descriptor_).c_str(), &status) == 0)
        return 0;
    ::close(descriptor_);
    descriptor_ = -1;
    return openNamed();
}

int PendingFile::openNamed()
{
    return takeHiddenName(folder_, hiddenPath_, [this](const std::string& path) {
        descriptor_ = fileCalls().open(path.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666);
        return descriptor_ >= 0;
    });
}

FileSink PendingFile::sink() const
{
    return {descriptor_, descriptorPath(descriptor_)};
}

int PendingFile::takePermissions(const struct stat& replaced)
{
    // Only a privileged process may give a file away; others keep their own.
    if (replaced.st_uid != ::geteuid() || replaced.st_gid != ::getegid())
        fileCalls().fchown(descriptor_, replaced.st_uid, replaced.st_gid);
    return fileCalls().fchmod(descriptor_, replaced.st_mode & 07777) == 0 ? 0 : errno;
}

int PendingFile::sync()
{
    return fileCalls().fsync(descriptor_) == 0 ? 0 : errno;
}

std::string PendingFile::linkSource() const
{
    return hiddenPath_.empty() ? descriptorPath(descriptor_) : hiddenPath_;
}

int PendingFile::linkAs(const std::string& path)
{
    if (fileCalls().link(linkSource().c_str(), path.c_str()) != 0)
        return errno;
    if (!hiddenPath_.empty()) {
        fileCalls().unlink(hiddenPath_.c_str());
        hiddenPath_.clear();
    }
    return 0;
}

// An unnamed file cannot take a name that is in use; it takes a hidden one
// for the moment of the rename.
int PendingFile::nameHidden()
{
    return takeHiddenName(folder_, hiddenPath_, [this](const std::string& path) {
        return fileCalls().link(linkSource().c_str(), path.c_str()) == 0;
    });
}

int PendingFile::replace(const std::string& path)
{
    if (hiddenPath_.empty())
        if (const int error = nameHidden())
            return error;
    if (fileCalls().rename(hiddenPath_.c_str(), path.c_str()) != 0)
        return errno;
    hiddenPath_.clear();
    return 0;
}

} // namespace output
