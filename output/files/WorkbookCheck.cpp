/*
 * Checks a written .xlsx package by reading it back in pieces. readDirectory finds the end record
 * near the file's tail and parses the central directory into ZipEntry values. isWhole then reads
 * each entry's local header and data, inflating deflated data through Inflater into a
 * ContentDigest. The entry's size and CRC-32 are compared with the directory, and for .xml and
 * .rels parts the digest also checks that the root element is closed. checkWorkbook reports the
 * first damage as a message and otherwise returns nothing.
 */
#include "WorkbookCheck.h"

#include "WholeBuffer.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace output {

namespace {

// One file of a zip package, as its central directory lists it.
struct ZipEntry {
    std::string name;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t size = 0;
    std::uint32_t headerOffset = 0;
};

constexpr std::uint32_t endRecordSignature = 0x06054b50;
constexpr std::uint32_t directorySignature = 0x02014b50;
constexpr std::uint32_t localHeaderSignature = 0x04034b50;
// The end record's fixed part is 22 bytes, followed by a comment of up to 0xffff bytes, so the
// record lies within the file's last 22 + 65535 bytes.
constexpr std::size_t endRecordSize = 22;
constexpr std::size_t maxCommentSize = 0xffff;
// These are the fixed parts; each header's name, extra field and comment follow them.
constexpr std::size_t directoryHeaderSize = 46;
constexpr std::size_t localHeaderSize = 30;
constexpr std::uint16_t stored = 0;
constexpr std::uint16_t deflated = 8;
// The file is read in pieces of this size, never whole.
constexpr std::size_t pieceSize = 64 * 1024;
// How much of an XML part's start and end is kept to see that it is whole.
constexpr std::size_t xmlEdgeSize = 4096;

// Little-endian fields of bytes, read within their bounds only.
class Fields {
public:
    explicit Fields(std::string_view bytes) : bytes_(bytes) {}

    // The check never computes at + size, so it cannot overflow: with 10 bytes, at 8 and size 4
    // gives 4 <= 2, which is false.
    bool has(std::size_t at, std::size_t size) const
    {
        return at <= bytes_.size() && size <= bytes_.size() - at;
    }
    // No bounds check is made here; callers make sure the bytes are there, through has or a
    // fixed-size read.
    std::uint32_t u16(std::size_t at) const { return byte(at) | byte(at + 1) << 8; }
    std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }

private:
    // The cast to unsigned char keeps bytes above 0x7f from being sign-extended.
    std::uint32_t byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }
    std::string_view bytes_;
};

std::string damaged(const std::string& what)
{
    return "The written workbook is damaged (" + what + "); the disk may be full.";
}

// Reads given stretches of an open file.
class FileReader {
public:
    explicit FileReader(int descriptor) : descriptor_(descriptor) {}

    // Empty when the file ends before the stretch does or cannot be read.
    std::optional<std::string> read(std::uint64_t at, std::size_t size) const
    {
        // Any short result, whether the end of the file or a read error, gives nothing.
        std::string bytes(size, '\0');
        const auto got = readWhole(descriptor_, at, bytes);
        if (!std::holds_alternative<std::size_t>(got) || std::get<std::size_t>(got) != size)
            return std::nullopt;
        return bytes;
    }

private:
    int descriptor_;
};

// The central directory, found through the end record in the file's tail.
std::optional<std::vector<ZipEntry>> readDirectory(const FileReader& file, std::uint64_t fileSize)
{
    // The tail is the smaller of the file size and 22 + 65535 bytes, so a 1000-byte file is read
    // whole.
    const std::size_t tailSize =
        static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, endRecordSize + maxCommentSize));
    const auto tail = file.read(fileSize - tailSize, tailSize);
    // A file shorter than the end record cannot hold one.
    if (!tail || tailSize < endRecordSize)
        return std::nullopt;
    const Fields end(*tail);
    std::size_t at = tailSize - endRecordSize;
    // The scan moves backwards from the last place a record could start; passing index 0 means no
    // record was found.
    while (end.u32(at) != endRecordSignature)
        if (at-- == 0)
            return std::nullopt;
    // These are the end record's fields: the total entry count at 10, the directory size at 12 and
    // its offset at 16.
    const std::uint32_t count = end.u16(at + 10);
    const std::uint32_t directorySize = end.u32(at + 12);
    const std::uint64_t directoryStart = end.u32(at + 16);
    // fileSize - tailSize + at is the end record's own offset, and the directory must end before
    // it. A 5000-byte file with its record at 4978 allows a directory up to 4978.
    if (directoryStart + directorySize > fileSize - tailSize + at)
        return std::nullopt;
    const auto directory = file.read(directoryStart, directorySize);
    if (!directory)
        return std::nullopt;
    const Fields fields(*directory);
    std::vector<ZipEntry> entries;
    at = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!fields.has(at, directoryHeaderSize) || fields.u32(at) != directorySignature)
            return std::nullopt;
        const std::size_t nameSize = fields.u16(at + 28);
        if (!fields.has(at + directoryHeaderSize, nameSize))
            return std::nullopt;
        // Method at 10, CRC at 16, compressed size at 20, size at 24, local header offset at 42;
        // the name starts at 46.
        entries.push_back({directory->substr(at + directoryHeaderSize, nameSize),
                           static_cast<std::uint16_t>(fields.u16(at + 10)), fields.u32(at + 16),
                           fields.u32(at + 20), fields.u32(at + 24), fields.u32(at + 42)});
        // The next header follows the name, the extra field (length at 30) and the comment (length
        // at 32).
        at += directoryHeaderSize + nameSize + fields.u16(at + 30) + fields.u16(at + 32);
    }
    return entries;
}

// What is learnt of an entry's content as it passes: its size, checksum,
// first and last bytes.
class ContentDigest {
public:
    void add(std::string_view piece)
    {
        size_ += piece.size();
        crc_ = crc32(crc_, reinterpret_cast<const Bytef*>(piece.data()),
                     static_cast<uInt>(piece.size()));
        // Only the first 4096 bytes of content are kept here.
        if (head_.size() < xmlEdgeSize)
            head_.append(piece.substr(0, xmlEdgeSize - head_.size()));
        // At most the piece's last 4096 bytes are appended and the excess is trimmed: a 4000-byte
        // tail plus a 200-byte piece becomes 4200, and 104 bytes are dropped.
        tail_.append(piece.substr(piece.size() - std::min(piece.size(), xmlEdgeSize)));
        if (tail_.size() > xmlEdgeSize)
            tail_.erase(0, tail_.size() - xmlEdgeSize);
    }

    bool matches(const ZipEntry& entry) const { return size_ == entry.size && crc_ == entry.crc; }

    // An XML document cut short does not end with its root element's end tag.
    bool isCompleteXml() const
    {
        // The root is the first tag after any "<?…?>" declaration, and its name runs up to
        // whitespace, "/" or ">". "<?xml …?><worksheet …>…</worksheet>\n" gives "worksheet", whose
        // end tag the trimmed tail must end with.
        std::size_t start = head_.find('<');
        if (head_.compare(start == std::string::npos ? head_.size() : start, 2, "<?") == 0)
            start = head_.find('<', head_.find("?>", start));
        if (start == std::string::npos)
            return false;
        const std::size_t nameEnd = head_.find_first_of(" \t\r\n/>", start + 1);
        const std::string root = head_.substr(start + 1, nameEnd - start - 1);
        const std::size_t last = tail_.find_last_not_of(" \t\r\n");
        const std::string endTag = "</" + root + ">";
        // The length test keeps last + 1 - endTag.size() from wrapping below zero.
        return !root.empty() && last != std::string::npos && last + 1 >= endTag.size() &&
               tail_.compare(last + 1 - endTag.size(), endTag.size(), endTag) == 0;
    }

private:
    std::uint64_t size_ = 0;
    uLong crc_ = crc32(0, nullptr, 0);
    std::string head_;
    std::string tail_;
};

// Passes compressed pieces through inflate into the digest.
class Inflater {
public:
    // Negative window bits select raw deflate without a zlib header, which is how zip entries
    // store it.
    Inflater() { ok_ = inflateInit2(&stream_, -MAX_WBITS) == Z_OK; }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater()
    {
        if (ok_)
            inflateEnd(&stream_);
    }

    // False when the data are not a deflate stream or give more than limit.
    bool add(std::string_view piece, ContentDigest& digest, std::uint64_t limit)
    {
        // zlib's next_in is not const-qualified.
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        stream_.avail_in = static_cast<uInt>(piece.size());
        // Each pass refills the 64 KiB output buffer and feeds what came out to the digest; the
        // stream's end stops the loop even if input remains.
        while (ok_ && !finished_ && stream_.avail_in > 0) {
            stream_.next_out = reinterpret_cast<Bytef*>(out_.data());
            stream_.avail_out = static_cast<uInt>(out_.size());
            const int status = inflate(&stream_, Z_NO_FLUSH);
            finished_ = status == Z_STREAM_END;
            // limit is the directory's uncompressed size, so output beyond it fails at once rather
            // than being inflated in full.
            ok_ = (status == Z_OK || finished_) && stream_.total_out <= limit;
            digest.add(std::string_view(out_.data(), out_.size() - stream_.avail_out));
        }
        return ok_;
    }

    bool finished() const { return finished_; }

private:
    z_stream stream_{};
    std::string out_ = std::string(pieceSize, '\0');
    bool ok_ = false;
    bool finished_ = false;
};

// Whether an entry's content is all there, its checksum holds and, for an
// XML part, its document is complete; read a piece at a time.
bool isWhole(const FileReader& file, const ZipEntry& entry, bool xml)
{
    const auto header = file.read(entry.headerOffset, localHeaderSize);
    if (!header || Fields(*header).u32(0) != localHeaderSignature ||
        (entry.method != stored && entry.method != deflated))
        return false;
    // Data start after the local header's name (length at 26) and extra field (length at 28),
    // which may differ from the directory's, so the local lengths are used.
    const std::uint64_t start = std::uint64_t(entry.headerOffset) + localHeaderSize +
                                Fields(*header).u16(26) + Fields(*header).u16(28);
    ContentDigest digest;
    Inflater inflater;
    // compressedSize bytes are read in 64 KiB pieces; stored data go to the digest as they are.
    for (std::uint64_t done = 0; done < entry.compressedSize;) {
        const auto piece = file.read(start + done, static_cast<std::size_t>(std::min<std::uint64_t>(
                                                       pieceSize, entry.compressedSize - done)));
        if (!piece)
            return false;
        done += piece->size();
        if (entry.method == stored)
            digest.add(*piece);
        else if (!inflater.add(*piece, digest, entry.size))
            return false;
    }
    // A deflate stream that never reached its end is cut short, even if its bytes were all read.
    if (entry.method == deflated && !inflater.finished())
        return false;
    return digest.matches(entry) && (!xml || digest.isCompleteXml());
}

// Parts are treated as XML by their name's ending alone.
bool isXmlPart(std::string_view name)
{
    return name.ends_with(".xml") || name.ends_with(".rels");
}

} // namespace

std::optional<std::string> checkWorkbook(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::strerror(errno);
    struct stat status;
    std::optional<std::vector<ZipEntry>> entries;
    // If fstat fails, entries stays empty and the file is reported as having no table of contents.
    if (::fstat(descriptor, &status) == 0)
        entries = readDirectory(FileReader(descriptor), static_cast<std::uint64_t>(status.st_size));
    std::optional<std::string> error;
    if (!entries || entries->empty())
        error = damaged("no table of contents");
    // When entries is empty, error is already set, so the size is never read; the loop stops at
    // the first damaged entry.
    for (std::size_t i = 0; !error && i < entries->size(); ++i) {
        const ZipEntry& entry = (*entries)[i];
        if (!isWhole(FileReader(descriptor), entry, isXmlPart(entry.name)))
            error = damaged(entry.name + " is cut short");
    }
    ::close(descriptor);
    return error;
}

} // namespace output
