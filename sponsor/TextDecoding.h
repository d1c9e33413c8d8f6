#pragma once

#include <QByteArrayView>
#include <QString>

namespace sponsor {

// By hand: Qt has Windows-1252 only where it was built with ICU; this table works everywhere.

// Bytes written by hand or by older tools: UTF-8 when they are valid UTF-8,
// otherwise Windows-1252, the code page such files were written in before.
QString decodeText(QByteArrayView bytes);
// The first count characters of decodeText(bytes), cut as firstCharacters
// cuts them, without decoding the rest: a huge value costs no more than the
// part of it that is kept.
QString decodeTextStart(QByteArrayView bytes, qsizetype count);

// Windows-1252 as Windows itself converts it: the five unassigned bytes
// become the C1 control of the same value.
QString fromWindows1252(QByteArrayView bytes);
char16_t fromWindows1252(unsigned char byte);

} // namespace sponsor
