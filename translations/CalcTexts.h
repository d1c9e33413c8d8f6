#pragma once

#include <QString>
#include <string_view>

namespace translations {

// A text of calc's in the user's language. calc has no Qt and writes its
// texts in English: the advisories, the floating-point faults, the fields'
// captions and lists. A text that is none of them
// (a value, a text already translated) is shown as it is.
QString calcText(std::string_view text);

// A value that calc formatted with a picture that carries words ("45 months
// to pay"), with the words in the user's language; any other value as it is.
QString calcValue(std::string_view value);

} // namespace translations
