#pragma once

#include <QIODevice>
#include <optional>
#include <string>

namespace output {

// Writes to an open file descriptor, in order, every byte or the reason why
// not. QFile on a descriptor takes a write that a full disk or a file size
// limit cuts short for a success, and the file would end where the disk did.
class DescriptorDevice : public QIODevice {
public:
    // Open for writing on the descriptor, which stays open afterwards.
    explicit DescriptorDevice(int descriptor);

    bool isSequential() const override { return true; }
    // Writes what is held back; true when every byte arrived.
    bool finish();
    // Why the first write that failed did ("No space left on device").
    const std::optional<std::string>& failure() const { return failure_; }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    static constexpr std::size_t capacity = 1 << 16;

    void drain();

    int descriptor_;
    std::string buffer_; // small writes gathered into fewer calls
    std::optional<std::string> failure_;
};

} // namespace output
