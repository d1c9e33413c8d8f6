#include "SamePath.h"

#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {

bool sameInode(const struct stat& first, const struct stat& second)
{
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
           sameInode(first, second);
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

bool standardOutputIs(const std::string& inputPath)
{
    struct stat output {};
    struct stat input {};
    if (fstat(STDOUT_FILENO, &output) != 0 || !S_ISREG(output.st_mode))
        return false;
    const int status =
        inputPath == "-" ? fstat(STDIN_FILENO, &input) : stat(inputPath.c_str(), &input);
    return status == 0 && sameInode(output, input);
}

} // namespace cli
