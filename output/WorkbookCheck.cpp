#include "WorkbookCheck.h"

#include <QFile>
#include <vector>
#include <zlib.h>

namespace output {

namespace {

// One file of a zip package, as its central directory lists it.
struct ZipEntry {
    QByteArray name;
    quint16 method = 0;
    quint32 crc = 0;
    quint32 compressedSize = 0;
    quint32 size = 0;
    quint32 headerOffset = 0;
};

constexpr quint32 endRecordSignature = 0x06054b50;
constexpr quint32 directorySignature = 0x02014b50;
constexpr quint32 localHeaderSignature = 0x04034b50;
constexpr qsizetype endRecordSize = 22;
constexpr qsizetype directoryHeaderSize = 46;
constexpr qsizetype localHeaderSize = 30;
constexpr quint16 stored = 0;
constexpr quint16 deflated = 8;

// Little-endian fields of a byte array, read within its bounds only.
class Fields {
public:
    explicit Fields(const QByteArray& bytes) : bytes_(bytes) {}

    bool has(qsizetype at, qsizetype size) const
    {
        return at >= 0 && size >= 0 && at <= bytes_.size() - size;
    }
    quint32 u16(qsizetype at) const { return byte(at) | byte(at + 1) << 8; }
    quint32 u32(qsizetype at) const { return u16(at) | u16(at + 2) << 16; }

private:
    quint32 byte(qsizetype at) const { return static_cast<quint8>(bytes_[at]); }
    const QByteArray& bytes_;
};

QString damaged(const QString& what)
{
    return QStringLiteral("The written workbook is damaged (%1); the disk may be full.").arg(what);
}

std::optional<qsizetype> findEndRecord(const QByteArray& zip)
{
    const Fields fields(zip);
    for (qsizetype at = zip.size() - endRecordSize; at >= 0; --at)
        if (fields.u32(at) == endRecordSignature)
            return at;
    return std::nullopt;
}

std::optional<std::vector<ZipEntry>> readDirectory(const QByteArray& zip)
{
    const auto end = findEndRecord(zip);
    if (!end)
        return std::nullopt;
    const Fields fields(zip);
    const quint32 count = fields.u16(*end + 10);
    qsizetype at = fields.u32(*end + 16);
    std::vector<ZipEntry> entries;
    for (quint32 i = 0; i < count; ++i) {
        if (!fields.has(at, directoryHeaderSize) || fields.u32(at) != directorySignature)
            return std::nullopt;
        const qsizetype nameSize = fields.u16(at + 28);
        if (!fields.has(at + directoryHeaderSize, nameSize))
            return std::nullopt;
        entries.push_back({zip.mid(at + directoryHeaderSize, nameSize),
                           quint16(fields.u16(at + 10)), fields.u32(at + 16), fields.u32(at + 20),
                           fields.u32(at + 24), fields.u32(at + 42)});
        at += directoryHeaderSize + nameSize + fields.u16(at + 30) + fields.u16(at + 32);
    }
    return entries;
}

std::optional<QByteArray> inflateRaw(const QByteArray& compressed, quint32 size)
{
    QByteArray out(size, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = size;
    const int status = inflate(&stream, Z_FINISH);
    const bool whole = status == Z_STREAM_END && stream.total_out == size;
    inflateEnd(&stream);
    return whole ? std::optional(out) : std::nullopt;
}

// The content of an entry, when it is all there and its checksum holds.
std::optional<QByteArray> readEntry(const QByteArray& zip, const ZipEntry& entry)
{
    const Fields fields(zip);
    const qsizetype header = entry.headerOffset;
    if (!fields.has(header, localHeaderSize) || fields.u32(header) != localHeaderSignature)
        return std::nullopt;
    const qsizetype start =
        header + localHeaderSize + fields.u16(header + 26) + fields.u16(header + 28);
    if (!fields.has(start, entry.compressedSize))
        return std::nullopt;
    const QByteArray data = zip.mid(start, entry.compressedSize);
    std::optional<QByteArray> content;
    if (entry.method == stored)
        content = data;
    else if (entry.method == deflated)
        content = inflateRaw(data, entry.size);
    const auto crc = [](const QByteArray& bytes) {
        return crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()),
                     static_cast<uInt>(bytes.size()));
    };
    if (!content || content->size() != entry.size || crc(*content) != entry.crc)
        return std::nullopt;
    return content;
}

// An XML document cut short does not end with its root element's end tag.
bool isCompleteXml(const QByteArray& xml)
{
    qsizetype start = xml.indexOf('<');
    if (xml.mid(start, 2) == "<?")
        start = xml.indexOf('<', xml.indexOf("?>", start));
    if (start < 0)
        return false;
    qsizetype nameEnd = start + 1;
    while (nameEnd < xml.size() && !QByteArray(" \t\r\n/>").contains(xml[nameEnd]))
        ++nameEnd;
    const QByteArray root = xml.mid(start + 1, nameEnd - start - 1);
    return !root.isEmpty() && xml.trimmed().endsWith("</" + root + ">");
}

bool isXmlPart(const QByteArray& name)
{
    return name.endsWith(".xml") || name.endsWith(".rels");
}

} // namespace

std::optional<std::string> checkWorkbook(const std::string& path)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString().toStdString();
    const QByteArray zip = file.readAll();
    const auto entries = readDirectory(zip);
    if (!entries || entries->empty())
        return damaged(QStringLiteral("no table of contents")).toStdString();
    for (const ZipEntry& entry : *entries) {
        const auto content = readEntry(zip, entry);
        if (!content || (isXmlPart(entry.name) && !isCompleteXml(*content)))
            return damaged(QString::fromUtf8(entry.name) + QStringLiteral(" is cut short"))
                .toStdString();
    }
    return std::nullopt;
}

} // namespace output
