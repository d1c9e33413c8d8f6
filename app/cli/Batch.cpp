#include "Batch.h"

#include "BatchLoan.h"
#include "ChunkPipeline.h"
#include "CsvFields.h"
#include "LineReader.h"
#include "TerminalText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace cli {

namespace detail {

// Lines of the input handed to one thread at a time.
struct BatchChunk {
    struct Line {
        std::uint64_t number;
        std::size_t offset;
        std::size_t length;
        bool tooLong;
    };

    static constexpr std::size_t maxLines = 512;
    static constexpr std::size_t maxBytes = 1 << 18;

    std::string text;
    std::vector<Line> lines;
    std::string output;
    std::uint64_t refused = 0;

    bool full() const { return lines.size() >= maxLines || text.size() >= maxBytes; }
    // Empty again, its buffers kept.
    void clear()
    {
        text.clear();
        lines.clear();
        output.clear();
        refused = 0;
    }
};

class InputFile {
public:
    explicit InputFile(const std::string& path)
        : fd_(path == "-" ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {}
    ~InputFile()
    {
        if (fd_ > STDIN_FILENO)
            close(fd_);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    int fd() const { return fd_; }

private:
    int fd_;
};

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The loan options the header names, in order. Throws the reason it is
// refused.
std::vector<std::string> readHeader(std::string_view line)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (line.starts_with(byteOrderMark))
        line.remove_prefix(byteOrderMark.size());
    std::vector<std::string> columns;
    if (!splitCsvLine(line, columns))
        throw std::runtime_error("line 1: a quoted field is not closed where it should be");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!isLoanOption(columns[i]))
            throw std::runtime_error("line 1: unknown column '" + escapeShortened(columns[i]) +
                                     "'");
        if (std::find(columns.begin(), columns.begin() + static_cast<long>(i), columns[i]) !=
            columns.begin() + static_cast<long>(i))
            throw std::runtime_error("line 1: column '" + columns[i] + "' given twice");
    }
    return columns;
}

unsigned threadCount()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, 64u);
}

// Reads the loans after the header, computes and writes them.
std::uint64_t runLoans(LineReader& reader, const BatchLoan& loans, OutputStream& out)
{
    std::uint64_t refused = 0;
    ChunkPipeline<BatchChunk> pipeline(
        [&loans](BatchChunk& chunk) {
            for (const auto& line : chunk.lines)
                if (!loans.write(line.number, {chunk.text.data() + line.offset, line.length},
                                 line.tooLong, chunk.output))
                    ++chunk.refused;
        },
        [&](BatchChunk& chunk) {
            out.write(chunk.output);
            refused += chunk.refused;
        },
        threadCount());
    auto chunk = pipeline.spare();
    LineReader::Line line;
    while (reader.next(line) && !out.failed()) {
        if (!line.tooLong && isBlank(line.text))
            continue;
        chunk->lines.push_back({line.number, chunk->text.size(), line.text.size(), line.tooLong});
        chunk->text.append(line.text);
        if (chunk->full())
            pipeline.submit(std::exchange(chunk, pipeline.spare()));
    }
    pipeline.submit(std::move(chunk));
    pipeline.finish();
    return refused;
}

} // namespace detail

std::vector<std::string> runBatch(const AmortizeOptions& options, OutputStream& out)
{
    const std::string& path = *options.batchPath;
    const std::string prefix = "--batch: " + escapeControls(path) + ": ";
    const detail::InputFile input(path);
    if (input.fd() < 0)
        return {prefix + std::strerror(errno)};
    LineReader reader(input.fd());
    LineReader::Line header;
    std::vector<std::string> columns;
    if (reader.next(header)) {
        try {
            if (header.tooLong)
                throw std::runtime_error("line 1: longer than " +
                                         std::to_string(LineReader::maxLength) + " bytes");
            columns = detail::readHeader(header.text);
        } catch (const std::runtime_error& error) {
            return {prefix + error.what()};
        }
    }
    const BatchLoan loans(std::move(columns), options.loan, options.json);
    out.write(loans.header());
    const std::uint64_t refused = detail::runLoans(reader, loans, out);
    std::vector<std::string> errors;
    if (reader.error())
        errors.push_back(prefix + std::strerror(reader.error()));
    if (refused)
        errors.push_back("--batch: " + std::to_string(refused) +
                         (refused == 1 ? " loan was" : " loans were") + " refused");
    return errors;
}

} // namespace cli
