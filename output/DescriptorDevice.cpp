/*
 * Gathers writes in a 64 KiB buffer and hands each full buffer, and the rest at finish, to
 * writeWhole. The first failure is kept. From then on, data is discarded and every write returns
 * -1 with that reason.
 */
#include "DescriptorDevice.h"

#include "output/files/WholeBuffer.h"

namespace output {

DescriptorDevice::DescriptorDevice(int descriptor) : descriptor_(descriptor)
{
    buffer_.reserve(capacity);
    // Unbuffered makes each write reach writeData at once, so the only buffering is this class's
    // own.
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool DescriptorDevice::finish()
{
    drain();
    return !failure_;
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
    if (!failure_)
        return size;
    setErrorString(QString::fromLocal8Bit(failure_->c_str()));
    return -1;
}

void DescriptorDevice::drain()
{
    if (!failure_)
        failure_ = writeWhole(descriptor_, buffer_);
    buffer_.clear();
}

} // namespace output
