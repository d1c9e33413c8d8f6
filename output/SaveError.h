#pragma once

#include <QString>

namespace output {

// Why a file could not be saved, in words for the user.
struct SaveError {
    QString reason;
};

} // namespace output
