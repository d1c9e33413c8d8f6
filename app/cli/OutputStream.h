#pragma once

#include <string>
#include <string_view>

namespace cli {

// Buffered writing to a file descriptor that remembers the first failure:
// after it nothing more is written, and flush() reports it.
class OutputStream {
public:
    OutputStream(int fd, std::string name);
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    void write(std::string_view text);
    void put(char c);

    // Writes what is buffered. True when everything written so far arrived.
    bool flush();
    // True once a write has failed.
    bool failed() const { return errno_ != 0; }
    // "standard output: No space left on device", or empty.
    std::string error() const;

private:
    static constexpr std::size_t capacity = 1 << 16;

    void drain(std::string_view text);

    int fd_;
    std::string name_;
    std::string buffer_;
    int errno_ = 0;
};

} // namespace cli
