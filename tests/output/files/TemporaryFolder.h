#pragma once

// A folder of the test's own and the few POSIX helpers that tests of file
// saving need, without Qt.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Made empty under the temporary folder, removed with all it holds.
class TemporaryFolder {
public:
    explicit TemporaryFolder(mode_t mode = 0700)
    {
        std::string pattern = std::filesystem::temp_directory_path() / "calvorin-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
        ::chmod(path_.c_str(), mode);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    // The path of name inside; the folder itself for an empty name.
    std::string path(const std::string& name) const
    {
        return name.empty() ? path_ : path_ + '/' + name;
    }

    // Everything but folders, at any depth, as sorted relative paths; links
    // are listed, not followed.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_))
            if (!std::filesystem::is_directory(entry.symlink_status()))
                found.push_back(entry.path().lexically_relative(path_).string());
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    std::string path_;
};

inline std::vector<std::string> sorted(std::vector<std::string> names, const std::string& added)
{
    names.push_back(added);
    std::sort(names.begin(), names.end());
    return names;
}

// Creates the file with exactly these permissions, whatever the umask.
inline void writeFile(const std::string& path, const std::string& bytes, mode_t mode)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (descriptor < 0)
        return;
    if (::write(descriptor, bytes.data(), bytes.size()) < 0 || ::fchmod(descriptor, mode) != 0)
        ::unlink(path.c_str());
    ::close(descriptor);
}

// What a regular file holds, "<missing>" when it cannot be read. Only for
// regular files: never aimed at a pipe or a device.
inline std::string readFile(const std::string& path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return "<missing>";
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return "<missing>";
    std::string bytes;
    char buffer[65536];
    for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    ::close(descriptor);
    return bytes;
}

inline mode_t lstatMode(const std::string& path)
{
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode;
}

inline mode_t statMode(const std::string& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode;
}

// What identifies a directory entry and its content.
struct FileFacts {
    mode_t mode = 0;
    ino_t inode = 0;
    dev_t device = 0;
    std::string content;
    bool operator==(const FileFacts&) const = default;
};

inline void PrintTo(const FileFacts& facts, std::ostream* out)
{
    *out << "mode " << std::oct << facts.mode << std::dec << ", inode " << facts.inode
         << ", content \"" << facts.content << '"';
}

inline FileFacts factsOf(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return {};
    return {status.st_mode, status.st_ino, status.st_rdev, readFile(path)};
}

// A listening Unix socket at path; it stays after the descriptor is closed.
inline void bindSocket(const std::string& path)
{
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(descriptor);
}

// Runs work in a child process and returns the text it gave, so that limits,
// redirections and lost privileges stay in the child.
inline std::string inChild(const std::function<std::string()>& work,
                           const std::function<void()>& before = {})
{
    int ends[2];
    if (::pipe(ends) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        if (before)
            before();
        const std::string text = work();
        const ssize_t ignored = ::write(ends[1], text.data(), text.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return text;
}

// The same as the user "nobody" when the test runs as root, whom no
// permission stops.
inline std::string inChildAsOrdinaryUser(const std::function<std::string()>& work)
{
    return inChild(work, [] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(1);
    });
}
