#pragma once

#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace testsupport {

// How a program is started: its arguments, what it reads and where it writes.
struct ProcessSetup {
    std::vector<std::string> arguments = {};             // the first is the program
    std::string input = {};                              // fed to its standard input
    std::optional<std::string> inputPath = std::nullopt; // or opened on this path
    std::vector<std::string> environment = {};           // "NAME=value" added or replaced
    std::vector<std::string> unset = {};                 // names removed from the environment
    // Standard output: read through a pipe, opened on this path, or closed.
    std::optional<std::string> outputPath = std::nullopt;
    bool appendOutput = false; // to the file at outputPath, not replacing it
    bool closeOutput = false;
    std::optional<rlim_t> fileSizeLimit = std::nullopt; // with SIGXFSZ ignored
    std::string workingDirectory = {};
};

struct ProcessResult {
    int status = -1; // exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
    long peakKilobytes = 0; // the largest resident set it had
};

// Runs the program to its end, feeding its input and collecting both outputs.
ProcessResult runProcess(const ProcessSetup& setup);

} // namespace testsupport
