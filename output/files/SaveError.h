#pragma once

#include <string>

namespace output {

// Why a file could not be saved: the file as the user named it, and the
// reason in words ("No space left on device").
struct SaveError {
    std::string path;
    std::string reason;
};

} // namespace output
