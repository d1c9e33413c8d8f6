// Runs a fuzz target over files and folders of inputs, without libFuzzer, so
// that the ordinary build checks every corpus entry on each test run.
// Takes libFuzzer's -max_len=BYTES and -timeout=SECONDS: a larger input, or
// one that takes more processor time than the limit, fails the run, so that
// an input that once made the target slow keeps failing until it is fast.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// libFuzzer's status for a timeout.
constexpr int timeoutStatus = 70;

struct Limits {
    std::optional<std::size_t> maxLength;
    long timeoutSeconds = 0; // 0: none
};

// The input under way, for the timeout's message.
char currentInput[4096];

void onTimeout(int)
{
    constexpr char before[] = "input took more processor time than -timeout allows: ";
    [[maybe_unused]] ssize_t ignored = write(STDERR_FILENO, before, sizeof before - 1);
    ignored = write(STDERR_FILENO, currentInput, std::strlen(currentInput));
    ignored = write(STDERR_FILENO, "\n", 1);
    _exit(timeoutStatus);
}

// Counts the processor time of every thread of the process, so that a busy
// machine does not make a fast input look slow.
void armTimer(long seconds)
{
    itimerval timer{};
    timer.it_value.tv_sec = seconds;
    setitimer(ITIMER_PROF, &timer, nullptr);
}

bool runFile(const std::filesystem::path& path, const Limits& limits)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    if (limits.maxLength && bytes.size() > *limits.maxLength) {
        std::fprintf(stderr, "input longer than -max_len=%zu: %s\n", *limits.maxLength,
                     path.c_str());
        return false;
    }
    std::snprintf(currentInput, sizeof currentInput, "%s", path.c_str());
    armTimer(limits.timeoutSeconds);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    armTimer(0);
    return true;
}

// "-name=value" when arg is that flag.
std::optional<std::string> flagValue(std::string_view arg, std::string_view name)
{
    const std::string prefix = "-" + std::string(name) + "=";
    if (!arg.starts_with(prefix))
        return std::nullopt;
    return std::string(arg.substr(prefix.size()));
}

} // namespace

int main(int argc, char** argv)
{
    Limits limits;
    std::vector<std::filesystem::path> paths;
    for (int i = 1; i < argc; ++i) {
        if (const auto value = flagValue(argv[i], "max_len"))
            limits.maxLength = std::stoul(*value);
        else if (const auto value = flagValue(argv[i], "timeout"))
            limits.timeoutSeconds = std::stol(*value);
        else
            paths.emplace_back(argv[i]);
    }
    std::signal(SIGPROF, onTimeout);

    int inputs = 0;
    bool allFit = true;
    const auto run = [&](const std::filesystem::path& path) {
        allFit = runFile(path, limits) && allFit;
        ++inputs;
    };
    for (const std::filesystem::path& path : paths) {
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                if (entry.is_regular_file())
                    run(entry.path());
        } else {
            run(path);
        }
    }
    std::printf("%d inputs ran\n", inputs);
    return inputs > 0 && allFit ? 0 : 1;
}
