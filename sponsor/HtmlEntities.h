#pragma once

#include <QString>
#include <QStringView>

namespace sponsor {

// By hand: Qt decodes entities only within a whole HTML import, which would reflow the text.

// Appends text to decoded with its character references decoded as a
// browser decodes them in text: numeric ones ("&#233;", "&#xE9;", the ";"
// optional) and the named ones of HTML 4 that such pages use. Unknown names
// stay as written. Linear in the text, whatever it holds.
void appendDecodedEntities(QStringView text, QString& decoded);

} // namespace sponsor
