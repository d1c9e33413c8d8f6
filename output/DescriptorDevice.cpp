#include "DescriptorDevice.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace output {

DescriptorDevice::DescriptorDevice(int descriptor) : descriptor_(descriptor)
{
    buffer_.reserve(capacity);
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool DescriptorDevice::finish()
{
    drain();
    return systemError_ == 0;
}

qint64 DescriptorDevice::readData(char*, qint64)
{
    return -1;
}

qint64 DescriptorDevice::writeData(const char* data, qint64 size)
{
    buffer_.append(data, static_cast<std::size_t>(size));
    if (buffer_.size() >= capacity)
        drain();
    if (systemError_ == 0)
        return size;
    setErrorString(QString::fromLocal8Bit(std::strerror(systemError_)));
    return -1;
}

void DescriptorDevice::drain()
{
    std::size_t written = 0;
    while (written < buffer_.size() && systemError_ == 0) {
        const ssize_t n = ::write(descriptor_, buffer_.data() + written, buffer_.size() - written);
        if (n > 0)
            written += static_cast<std::size_t>(n);
        else if (n == 0)
            systemError_ = EIO;
        else if (errno != EINTR)
            systemError_ = errno;
    }
    buffer_.clear();
}

} // namespace output
