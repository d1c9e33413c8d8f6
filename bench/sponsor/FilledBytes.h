#pragma once

#include <QByteArray>

// head, then body repeated after it, cut at exactly size bytes: an input as
// large as the program accepts, made of one pattern.
inline QByteArray filledBytes(qsizetype size, const QByteArray& head, const QByteArray& body)
{
    QByteArray bytes = head;
    bytes += body.repeated((size - head.size()) / body.size() + 1);
    bytes.truncate(size);
    return bytes;
}
