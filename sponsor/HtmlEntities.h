#pragma once

#include <QString>
#include <QStringView>

namespace sponsor::detail {

// Character references as a browser decodes them in text: numeric ones
// ("&#233;", "&#xE9;", the ";" optional) and the named ones of HTML 4 that
// such pages use. Unknown names stay as written.
QString decodeEntities(QStringView text);

} // namespace sponsor::detail
