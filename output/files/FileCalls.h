#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace output::detail {

// The system calls behind the file rule, gathered so that tests can make any
// of them fail as a full disk, a lost permission or a missing feature would.
// Each returns -1 and sets errno on failure, as the call it stands for.
struct FileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    int (*lstat)(const char* path, struct stat* status);
    ssize_t (*readlink)(const char* path, char* buffer, size_t size);
    int (*access)(const char* path, int mode); // for the effective user
    int (*mkdir)(const char* path, mode_t mode);
    int (*fchmod)(int descriptor, mode_t mode);
    int (*fchown)(int descriptor, uid_t owner, gid_t group);
    ssize_t (*write)(int descriptor, const void* data, size_t size);
    ssize_t (*pread)(int descriptor, void* buffer, size_t size, off_t offset);
    int (*fsync)(int descriptor);
    // A new name for a file, following a final symbolic link (so that a
    // descriptor's /proc/self/fd name links the open file); fails with EEXIST
    // when the new name is taken.
    int (*link)(const char* from, const char* to);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
};

// The calls in use; the system's own unless a test replaced some.
FileCalls& fileCalls();

// The system's own calls.
FileCalls systemFileCalls();

} // namespace output::detail
