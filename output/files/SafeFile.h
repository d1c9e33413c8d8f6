#pragma once

#include "SaveError.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace output {

// Where a writer puts a file's new content: a descriptor open for reading and
// writing on an empty file, and a name that opens that same file, for
// libraries that take only a file name.
struct FileSink {
    int descriptor;
    std::string path;
};

// Fills the sink; returns why it could not, if it could not.
using ContentWriter = std::function<std::optional<std::string>(const FileSink& sink)>;

// The name that stands for standard output.
inline constexpr const char* standardOutputName = "-";

// Writes the file at path, replacing what is there only once the new content
// is complete and on the disk:
// - "-" is standard output; the content is made in a temporary file first, so
//   that writers that seek work there too;
// - a symbolic link is followed and the file it leads to is replaced (a
//   dangling link creates it);
// - a file that exists keeps its permissions, and its owner where the process
//   may set it; a new file gets 0666 less the umask;
// - a folder, device, named pipe or socket is refused and left as it is,
//   without being opened; so is a file the process may not write.
// On failure the old file is untouched and no temporary file remains: the new
// content has no name until it is complete, so a writer killed halfway leaves
// nothing behind either (on file systems without unnamed files, a short
// hidden name is used instead and removed on failure).
std::optional<SaveError> replaceFile(const std::string& path, const ContentWriter& write);

// replaceFile with these bytes as the new content.
std::optional<SaveError> replaceFileWith(const std::string& path, std::string_view bytes);

// Saves a new file in folder (made when missing) as "<stem><suffix>", or
// "<stem> (2)<suffix>" and so on when that name is taken: an existing file is
// never replaced, not even one that appears while the content is written.
// Otherwise as replaceFile. Returns the saved file's path.
std::variant<std::string, SaveError> saveAsNewFile(const std::string& folder,
                                                   const std::string& stem,
                                                   const std::string& suffix,
                                                   const ContentWriter& write);

// Whether two paths would write the same file, links followed; "-" is only
// the same as "-".
bool sameTarget(const std::string& first, const std::string& second);

} // namespace output
