#pragma once

#include "output/files/SaveError.h"

#include <QString>
#include <optional>
#include <string_view>

namespace window::detail {

// Writes the bytes as the file at path, replacing what was there only once
// the new file is complete: a failure or a crash leaves the old file whole.
std::optional<output::SaveError> saveTextReplacing(const QString& path, std::string_view bytes);

} // namespace window::detail
