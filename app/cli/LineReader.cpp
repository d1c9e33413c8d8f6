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

// Finds where a line ends, block after block: at a line end outside quoted
// fields. A quote opens a field only at its start; a doubled one inside
// stands for a quote.
class LineEndSearch {
public:
    // The line end that ends the line in text at or after from, or npos
    // when text ends first.
    std::size_t find(std::string_view text, std::size_t from)
    {
        while (from < text.size()) {
            const std::size_t newline = text.find('\n', from);
            const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
            // Most lines hold no quote at all: nothing to follow in them.
            if (state_ != State::quoted && newline != std::string_view::npos &&
                text.substr(from, end - from).find('"') == std::string_view::npos)
                return newline;
            for (std::size_t i = from; i < end; ++i)
                step(text[i]);
            if (newline == std::string_view::npos || state_ != State::quoted)
                return newline;
            ++linesWithin_;
            from = newline + 1;
        }
        return std::string_view::npos;
    }

    // Line ends found inside quoted fields.
    std::uint64_t linesWithin() const { return linesWithin_; }

private:
    enum class State { fieldStart, unquoted, quoted, quoteInQuoted };

    void step(char c)
    {
        switch (state_) {
        case State::fieldStart:
            state_ = c == '"' ? State::quoted : c == ',' ? State::fieldStart : State::unquoted;
            break;
        case State::quoted:
            state_ = c == '"' ? State::quoteInQuoted : State::quoted;
            break;
        case State::quoteInQuoted:
        case State::unquoted:
            // Text after a closing quote is refused later, when the line is
            // split into fields.
            state_ = state_ == State::quoteInQuoted && c == '"' ? State::quoted
                     : c == ','                                 ? State::fieldStart
                                                                : State::unquoted;
            break;
        }
    }

    State state_ = State::fieldStart;
    std::uint64_t linesWithin_ = 0;
};

} // namespace

bool LineReader::next(Line& line)
{
    line = {number_ + 1, {}, false};
    LineEndSearch search;
    std::size_t searched = 0; // bytes after start_ searched already
    for (;;) {
        const auto end = search.find(buffer_, start_ + searched);
        if (end != std::string::npos) {
            line.tooLong = skipping_ || end - start_ > maxLength;
            if (!line.tooLong)
                line.text = withoutCarriageReturn({buffer_.data() + start_, end - start_});
            skipping_ = false;
            start_ = end + 1;
            number_ += 1 + search.linesWithin();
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
            number_ += 1 + search.linesWithin();
            return any;
        }
    }
}

} // namespace cli
