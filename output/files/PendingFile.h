#pragma once

#include "SafeFile.h"

#include <string>
#include <sys/stat.h>

namespace output {

// The new content of a file, made in the folder where it will take its name.
// Where the file system allows it, the file has no name at all until it is
// complete, so that even a process killed halfway leaves nothing behind;
// elsewhere it has a short hidden name that is removed unless the file took
// its final one. Functions returning int give 0 or the errno of the failure.
class PendingFile {
public:
    explicit PendingFile(std::string folder);
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile();

    int open();
    FileSink sink() const;
    int descriptor() const { return descriptor_; }

    // Gives the file the owner (where the process may) and the permissions
    // of the file it replaces.
    int takePermissions(const struct stat& replaced);
    int sync();

    // Gives the file the name path, which must be free: EEXIST when taken.
    int linkAs(const std::string& path);
    // Gives the file the name path in one step, replacing what is there.
    int replace(const std::string& path);

private:
    int openNamed();
    int nameHidden();
    std::string linkSource() const;

    std::string folder_;
    std::string hiddenPath_; // empty while the file has no name
    int descriptor_ = -1;
};

} // namespace output
