#include "SiblingProgram.h"

#include "shipped/ShippedFiles.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace cli {

std::string execSibling(std::string_view program, char** argv)
{
    const std::string path = shipped::ShippedFiles::running().programFolder() / program;
    execv(path.c_str(), argv);
    return path + ": " + std::strerror(errno);
}

} // namespace cli
