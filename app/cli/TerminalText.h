#pragma once

#include <string>
#include <string_view>

namespace cli {

// Outside text made safe to print on a terminal: control characters (C0,
// DEL and C1) and bytes that are not UTF-8 are written as "\xHH", so that no
// escape sequence from a file or an argument can act. A text that is already
// escaped so (the report's messages are) passes unchanged.
std::string escapeControls(std::string_view text);

// The same for a value echoed in a message, cut after its first 64 bytes
// ("..." shows the cut), so that a huge value cannot flood the message.
std::string escapeShortened(std::string_view text);

} // namespace cli
