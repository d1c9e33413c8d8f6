#include "LineReader.h"

#include <cerrno>
#include <unistd.h>

namespace cli {

namespace {

constexpr std::size_t blockSize = 1 << 16;

} // namespace

LineReader::LineReader(int fd) : fd_(fd)
{
    buffer_.reserve(maxLength + blockSize);
}

// Reads a block behind what is left unread; false at the end or on error.
bool LineReader::fill()
{
    if (atEnd_)
        return false;
    buffer_.erase(0, start_);
    start_ = 0;
    const std::size_t used = buffer_.size();
    buffer_.resize(used + blockSize);
    ssize_t n;
    while ((n = read(fd_, buffer_.data() + used, blockSize)) < 0 && errno == EINTR) {
    }
    buffer_.resize(used + static_cast<std::size_t>(n > 0 ? n : 0));
    if (n <= 0) {
        atEnd_ = true;
        errno_ = n < 0 ? errno : 0;
    }
    return n > 0;
}

namespace {

std::string_view withoutCarriageReturn(std::string_view text)
{
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    return text;
}

} // namespace

bool LineReader::next(Line& line)
{
    line = {++number_, {}, false};
    std::size_t searched = 0; // bytes after start_ known to hold no line end
    for (;;) {
        const auto end = buffer_.find('\n', start_ + searched);
        if (end != std::string::npos) {
            line.tooLong = skipping_ || end - start_ > maxLength;
            if (!line.tooLong)
                line.text = withoutCarriageReturn({buffer_.data() + start_, end - start_});
            skipping_ = false;
            start_ = end + 1;
            return true;
        }
        if (buffer_.size() - start_ > maxLength)
            skipping_ = true;
        if (skipping_)
            start_ = buffer_.size();
        searched = buffer_.size() - start_;
        if (!fill()) {
            // The last line may lack its end.
            line.tooLong = skipping_;
            line.text = withoutCarriageReturn({buffer_.data() + start_, buffer_.size() - start_});
            const bool any = skipping_ || !line.text.empty() || start_ < buffer_.size();
            skipping_ = false;
            start_ = buffer_.size();
            return any;
        }
    }
}

} // namespace cli
