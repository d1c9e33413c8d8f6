/*
 * Runs a program as a child process and collects what it does. runProcess makes three pipes and
 * builds argv and the environment before fork. The child, in startChild, puts the pipe ends or the
 * requested files on descriptors 0, 1 and 2, sets signal dispositions and the file size limit,
 * then execs. The parent closes the child's pipe ends, then exchange feeds standard input and
 * drains both outputs through poll until all three pipes are closed. wait4 then gives the exit
 * status and peak memory, and any set-up failure in the child shows as exit status 127.
 */
#include "ProcessRun.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

struct Pipe {
    int read = -1;
    int write = -1;
};

Pipe makePipe()
{
    int fds[2];
    // With O_CLOEXEC, pipe ends left open in the child close at exec; dup2 makes copies on 0, 1
    // and 2 without the flag, so only those reach the program.
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    return {fds[0], fds[1]};
}

std::string nameOf(const std::string& entry)
{
    // An entry without '=' is taken whole as the name.
    return entry.substr(0, entry.find('='));
}

// This process's environment without the names removed or replaced, then
// the added entries.
std::vector<std::string> childEnvironment(const ProcessSetup& setup)
{
    // A name given in environment both drops the inherited entry and adds the new one: with
    // {"TZ=UTC"}, an inherited TZ is removed and TZ=UTC is appended, never both.
    std::vector<std::string> dropped = setup.unset;
    for (const auto& entry : setup.environment)
        dropped.push_back(nameOf(entry));
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry)
        if (std::find(dropped.begin(), dropped.end(), nameOf(*entry)) == dropped.end())
            result.emplace_back(*entry);
    result.insert(result.end(), setup.environment.begin(), setup.environment.end());
    return result;
}

// A null-terminated array of the strings, for exec.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    // The pointers point into strings, which must not be resized or destroyed before exec.
    std::vector<char*> result;
    for (auto& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// In the child, between fork and exec: only async-signal-safe calls, and
// _exit(127) when the set-up fails.
[[noreturn]] void startChild(const ProcessSetup& setup, char** argv, char** environment,
                             const Pipe& in, const Pipe& out, const Pipe& err)
{
    const int input = setup.inputPath ? open(setup.inputPath->c_str(), O_RDONLY) : in.read;
    if (input < 0 || dup2(input, 0) < 0 || dup2(err.write, 2) < 0)
        _exit(127);
    if (setup.closeOutput) {
        close(1);
    } else if (setup.outputPath) {
        const int fd = open(setup.outputPath->c_str(),
                            O_WRONLY | O_CREAT | (setup.appendOutput ? O_APPEND : O_TRUNC), 0644);
        if (fd < 0 || dup2(fd, 1) < 0)
            _exit(127);
    } else if (dup2(out.write, 1) < 0) {
        _exit(127);
    }
    // runProcess ignores SIGPIPE in this process, and an ignored signal stays ignored across exec,
    // so the default is restored for the program.
    signal(SIGPIPE, SIG_DFL);
    if (setup.fileSizeLimit) {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the
        // program.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{*setup.fileSizeLimit, *setup.fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(127);
    }
    if (!setup.workingDirectory.empty() && chdir(setup.workingDirectory.c_str()) != 0)
        _exit(127);
    execve(argv[0], argv, environment);
    // This line is reached only when execve fails; argv[0] is used as a path as given, with no
    // PATH search.
    _exit(127);
}

// Feeds the input and drains both outputs at once, so that neither side
// waits on a full pipe.
void exchange(const std::string& input, int in, int out, int err, ProcessResult& result)
{
    std::size_t written = 0;
    if (input.empty()) {
        close(in);
        in = -1;
    }
    char buffer[65536];
    while (in >= 0 || out >= 0 || err >= 0) {
        // poll skips entries whose descriptor is negative, so a side that is already closed can
        // stay in the array.
        pollfd fds[3] = {{in, POLLOUT, 0}, {out, POLLIN, 0}, {err, POLLIN, 0}};
        if (poll(fds, 3, -1) < 0 && errno != EINTR)
            throw std::runtime_error("poll failed");
        if (in >= 0 && fds[0].revents) {
            const ssize_t n = write(in, input.data() + written, input.size() - written);
            if (n > 0)
                written += static_cast<std::size_t>(n);
            // Once the child closes its input, the write fails with EPIPE rather than a signal,
            // because SIGPIPE is ignored here; feeding then stops.
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                close(in);
                in = -1;
            }
        }
        int* readers[2] = {&out, &err};
        std::string* sinks[2] = {&result.out, &result.err};
        for (int i = 0; i < 2; ++i) {
            if (*readers[i] < 0 || !fds[i + 1].revents)
                continue;
            const ssize_t n = read(*readers[i], buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(*readers[i]);
                *readers[i] = -1;
            }
        }
    }
}

} // namespace

ProcessResult runProcess(const ProcessSetup& setup)
{
    // A child that stops reading must not kill the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    const Pipe in = makePipe();
    const Pipe out = makePipe();
    const Pipe err = makePipe();
    // Prepared before fork: the child may not allocate.
    std::vector<std::string> environment = childEnvironment(setup);
    std::vector<char*> envp = pointers(environment);
    std::vector<std::string> arguments = setup.arguments;
    std::vector<char*> argv = pointers(arguments);
    const pid_t pid = fork();
    if (pid == 0)
        startChild(setup, argv.data(), envp.data(), in, out, err);
    // The parent must close its copies of the child's ends, or out and err would never reach end
    // of file and exchange would wait forever.
    close(in.read);
    // Poll says there is room, not how much: a large write must not block.
    fcntl(in.write, F_SETFL, O_NONBLOCK);
    close(out.write);
    close(err.write);
    if (pid < 0)
        throw std::runtime_error("fork failed");
    ProcessResult result;
    exchange(setup.input, in.write, out.read, err.read, result);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.peakKilobytes = usage.ru_maxrss;
    // For example, a child killed by SIGKILL, signal 9, gives 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

} // namespace testsupport
