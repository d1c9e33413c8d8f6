#include "OutputStream.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace cli {

OutputStream::OutputStream(int fd, std::string name) : fd_(fd), name_(std::move(name))
{
    buffer_.reserve(capacity);
}

void OutputStream::write(std::string_view text)
{
    if (buffer_.size() + text.size() > capacity) {
        flush();
        if (text.size() >= capacity) {
            drain(text);
            return;
        }
    }
    buffer_.append(text);
}

void OutputStream::put(char c)
{
    if (buffer_.size() == capacity)
        flush();
    buffer_.push_back(c);
}

bool OutputStream::flush()
{
    drain(buffer_);
    buffer_.clear();
    return errno_ == 0;
}

void OutputStream::drain(std::string_view text)
{
    while (!text.empty() && errno_ == 0) {
        const ssize_t n = ::write(fd_, text.data(), text.size());
        if (n > 0)
            text.remove_prefix(static_cast<std::size_t>(n));
        else if (n == 0)
            errno_ = EIO;
        else if (errno != EINTR)
            errno_ = errno;
    }
}

std::string OutputStream::error() const
{
    return errno_ ? name_ + ": " + std::strerror(errno_) : std::string();
}

} // namespace cli
