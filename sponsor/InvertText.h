#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace sponsor {

// Every byte complemented, so that applying it twice gives the bytes back:
// the same routine reads and writes an inverted configuration file.
QByteArray invertText(QByteArrayView bytes);

} // namespace sponsor
