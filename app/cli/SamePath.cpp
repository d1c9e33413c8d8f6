#include "SamePath.h"

#include <sys/stat.h>

namespace cli {

namespace {

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

} // namespace

bool samePath(const std::string& a, const std::string& b)
{
    // "-" is standard output, whatever a file of that name may be.
    if (a == "-" || b == "-")
        return a == b;
    return a == b || sameFile(a, b) ||
           (nameOf(a) == nameOf(b) && sameFile(folderOf(a), folderOf(b)));
}

} // namespace cli
