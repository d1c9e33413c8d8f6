#pragma once

#include "SaveError.h"

#include <QString>
#include <functional>
#include <optional>
#include <variant>

namespace output {

// Writes a complete file at the path it is given, or says why it could not.
using FileWriter = std::function<std::optional<SaveError>(const QString& path)>;

// Saves a new file in folder (created when missing) as "<stem><suffix>", or
// "<stem> (2)<suffix>" and so on when that name is taken: an existing file is
// never replaced. The writer fills a hidden file beside it, which is synced
// and renamed only when complete, so a failure leaves no partial file.
// Returns the path of the saved file.
std::variant<QString, SaveError> saveAsNewFile(const QString& folder, const QString& stem,
                                               const QString& suffix, const FileWriter& write);

// Saves the file at path, replacing any file there only once the new one is
// complete; on failure the old file is untouched.
std::optional<SaveError> saveReplacing(const QString& path, const FileWriter& write);

} // namespace output
