#include "TextDecoding.h"

#include "FirstCharacters.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace sponsor {

namespace {

// Bytes 0x80 to 0x9F; the others equal their Latin-1 code.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char16_t fromWindows1252(unsigned char byte)
{
    const bool remapped = byte >= 0x80 && byte < 0xA0;
    return remapped ? windows1252High[byte - 0x80] : char16_t{byte};
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(fromWindows1252(static_cast<unsigned char>(bytes[i])));
    return text;
}

namespace {

QStringDecoder utf8Decoder()
{
    // A byte-order mark is content here, not a signal to drop it silently;
    // stateless, so that bytes cut off at the end count as an error.
    return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                      QStringConverter::Flag::Stateless);
}

bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

QString decodeText(QByteArrayView bytes)
{
    QStringDecoder utf8 = utf8Decoder();
    QString text = utf8(bytes);
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

QString decodeTextStart(QByteArrayView bytes, qsizetype count)
{
    // One character more than kept shows whether the cut splits a pair.
    const qsizetype wanted = count + 1;
    if (!bytes.isValidUtf8())
        return fromWindows1252(bytes.first(std::min(bytes.size(), count)));
    // No character takes more than four bytes; the cut goes back to the
    // start of the character it falls in.
    qsizetype cut = std::min(bytes.size(), 4 * wanted);
    while (cut < bytes.size() && isUtf8Continuation(bytes[cut]))
        --cut;
    QStringDecoder utf8 = utf8Decoder();
    const QString start = utf8(bytes.first(cut));
    return firstCharacters(start, count);
}

} // namespace sponsor
