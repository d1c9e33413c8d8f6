#pragma once

#include <QString>
#include <QStringView>

namespace sponsor {

// By hand: QTextDocument's text differs (table cells, paragraphs); a browser engine runs scripts.

// The text a browser renders for an HTML page, as its innerText gives it:
// blanks collapse outside <pre>, block elements and <br> break lines, a <p>
// stands apart by an empty line, table cells are separated by tabs, entities
// are decoded, and scripts, styles, the title and comments add nothing. Never
// loads anything the page refers to.
QString htmlText(QStringView html);

} // namespace sponsor
