#include "WholeBuffer.h"

#include "FileCalls.h"

#include <cerrno>
#include <cstring>

namespace output {

namespace {

using detail::fileCalls;

// No errno comes with it: a write may take nothing only when asked for
// nothing, so the file system or a device driver is at fault.
constexpr const char* nothingWritten = "the system wrote nothing and gave no reason";

} // namespace

std::optional<std::string> writeWhole(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = fileCalls().write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return std::strerror(errno);
        if (written == 0)
            return nothingWritten;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::variant<std::size_t, std::string> readWhole(int descriptor, std::uint64_t offset,
                                                 std::span<char> buffer)
{
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t got =
            fileCalls().pread(descriptor, buffer.data() + done, buffer.size() - done,
                              static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::string(std::strerror(errno));
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

} // namespace output
