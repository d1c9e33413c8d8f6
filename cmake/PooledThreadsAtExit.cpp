// Linked into every program of the sanitizer build.
//
// Qt ends the threads of its pools (QImage conversions, QtConcurrent) as the
// application object goes: it waits for each thread and deletes it. A pooled
// thread drops its own hold on its bookkeeping (152 bytes) only later, as the
// thread itself ends. When the program exits in between, LeakSanitizer's
// check at exit reports those bytes as a leak, about once in a few hundred
// runs. So the programs give such threads the moment they need first.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

bool aPooledThreadRemains()
{
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name == "Thread (pooled)")
            return true;
    }
    return false;
}

// Runs after main() has returned, so after the application object is gone,
// and before the leak check, which the sanitizer's runtime makes last.
__attribute__((destructor)) void waitForPooledThreadsToEnd()
{
    using namespace std::chrono_literals;
    for (int tries = 0; tries < 200 && aPooledThreadRemains(); ++tries)
        std::this_thread::sleep_for(5ms);
}

} // namespace
