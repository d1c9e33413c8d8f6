/*
 * Cuts text to count UTF-16 units, keeping one fewer when the last kept unit starts a surrogate
 * pair.
 */
#include "FirstCharacters.h"

namespace sponsor {

QString firstCharacters(QStringView text, qsizetype count)
{
    if (text.size() <= count)
        return text.toString();
    const bool splitsPair = count > 0 && text[count - 1].isHighSurrogate();
    return text.first(splitsPair ? count - 1 : count).toString();
}

} // namespace sponsor
