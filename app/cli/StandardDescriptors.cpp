#include "StandardDescriptors.h"

#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace cli {

void holdStandardDescriptors()
{
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(standard, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is the one closed: open() takes it.
        const int standIn = open("/dev/null", standard == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (standIn >= 0 && standIn != standard)
            close(standIn);
    }
}

} // namespace cli
