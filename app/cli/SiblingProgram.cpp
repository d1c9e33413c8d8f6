#include "SiblingProgram.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace cli {

namespace {

std::string siblingPath(std::string_view program)
{
    std::string self(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size());
    self.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    self.resize(self.rfind('/') + 1);
    return self + std::string(program);
}

} // namespace

std::string execSibling(std::string_view program, char** argv)
{
    const std::string path = siblingPath(program);
    execv(path.c_str(), argv);
    return path + ": " + std::strerror(errno);
}

} // namespace cli
