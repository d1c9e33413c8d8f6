#include "FileCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace output::detail {

FileCalls systemFileCalls()
{
    return {
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        ::lstat,
        ::readlink,
        [](const char* path, int mode) { return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS); },
        ::mkdir,
        ::fchmod,
        ::fchown,
        ::write,
        ::pread,
        ::fsync,
        [](const char* from, const char* to) {
            return ::linkat(AT_FDCWD, from, AT_FDCWD, to, AT_SYMLINK_FOLLOW);
        },
        ::rename,
        ::unlink,
    };
}

FileCalls& fileCalls()
{
    static FileCalls calls = systemFileCalls();
    return calls;
}

} // namespace output::detail
