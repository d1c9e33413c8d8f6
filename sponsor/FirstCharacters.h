#pragma once

#include <QString>
#include <QStringView>

namespace sponsor {

// The first count characters of text, or all of it when it is shorter. A cut
// that would split a surrogate pair leaves the pair out whole, so that no
// label ever shows half of a character.
QString firstCharacters(QStringView text, qsizetype count);

} // namespace sponsor
