/*
 * Complements each byte into an array of the same size: 0x00 becomes 0xFF, and a second call
 * restores the input.
 */
#include "InvertText.h"

namespace sponsor {

QByteArray invertText(QByteArrayView bytes)
{
    QByteArray inverted(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        inverted[i] = static_cast<char>(~static_cast<unsigned char>(bytes[i]));
    return inverted;
}

} // namespace sponsor
