#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cli {

// Reads a file descriptor line by line in blocks, as CSV counts lines: a line
// end inside a quoted field belongs to the field (RFC 4180), so one line may
// span several of the file's. It holds at most one line of at most maxLength
// bytes: a longer line is skipped and reported as such.
class LineReader {
public:
    static constexpr std::size_t maxLength = 1 << 16;

    struct Line {
        std::uint64_t number = 0; // of its first line in the file, from 1
        std::string_view text;    // without its end ("\n" or "\r\n"); valid until next()
        bool tooLong = false;
    };

    explicit LineReader(int fd);

    // The next line; false at the end of the input or on a read error.
    bool next(Line& line);
    // The read error that ended the input, or 0.
    int error() const { return errno_; }

private:
    bool fill();

    int fd_;
    std::string buffer_;
    std::size_t start_ = 0; // of the unread part of the buffer
    std::uint64_t number_ = 0;
    bool skipping_ = false; // the rest of a line that is too long
    bool atEnd_ = false;
    int errno_ = 0;
};

} // namespace cli
