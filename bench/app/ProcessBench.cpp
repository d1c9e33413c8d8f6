// Whole processes, started and waited for as a shell does, their standard
// output read through a pipe. Each figure comes with a peer run alternately
// in the same loop, so that both see the same load; "ratio" is the mean
// wall time of the program over its peer's, "cpu_ratio" the same for the
// processor time of the children.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Timing {
    double seconds = 0;
    double cpuSeconds = 0;
    std::size_t outputBytes = 0;
};

double secondsOf(const timeval& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

Timing run(const std::vector<std::string>& arguments)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    Timing timing;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + arguments[0]);
    close(fds[1]);
    char buffer[1 << 16];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        timing.outputBytes += static_cast<std::size_t>(n);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    timing.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    timing.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " failed");
    return timing;
}

// A folder for the files of one benchmark.
std::string scratchFolder()
{
    static std::string folder = [] {
        std::string pattern = "/tmp/app_bench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp");
        return pattern;
    }();
    return folder;
}

// Returns the program's mean wall time in seconds.
double compareWithPeer(benchmark::State& state, const std::vector<std::string>& program,
                       const std::vector<std::string>& peer)
{
    Timing total, peerTotal;
    for (auto _ : state) {
        const Timing p = run(peer);
        const Timing t = run(program);
        state.SetIterationTime(t.seconds);
        total.seconds += t.seconds;
        total.cpuSeconds += t.cpuSeconds;
        total.outputBytes = t.outputBytes;
        peerTotal.seconds += p.seconds;
        peerTotal.cpuSeconds += p.cpuSeconds;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["peer_us"] = peerTotal.seconds / n * 1e6;
    state.counters["ratio"] = total.seconds / peerTotal.seconds;
    state.counters["cpu_us"] = total.cpuSeconds / n * 1e6;
    state.counters["peer_cpu_us"] = peerTotal.cpuSeconds / n * 1e6;
    state.counters["cpu_ratio"] = total.cpuSeconds / peerTotal.cpuSeconds;
    state.counters["output_bytes"] = static_cast<double>(total.outputBytes);
    return total.seconds / n;
}

const std::vector<std::string> nothing = {NOTHING_PATH};

std::vector<std::string> amortize(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), AMORTIZE_PATH);
    return arguments;
}

void BM_SummaryAgainstNothing(benchmark::State& state)
{
    compareWithPeer(state, amortize({"--start", "2011-08-15", "--summary"}), nothing);
}

void BM_Csv1201RowsAgainstNothing(benchmark::State& state)
{
    compareWithPeer(state, amortize({"--term", "1200", "--start", "2011-08-15"}), nothing);
}

// The peer reads the rows amortize prints and writes the same sheet.
void BM_Xlsx1201RowsAgainstPythonXlsxwriter(benchmark::State& state)
{
    const std::string csv = scratchFolder() + "/rows.csv";
    const std::vector<std::string> loan = {"--term", "1200", "--start", "2011-08-15"};
    {
        std::vector<std::string> shell = {"/bin/sh", "-c", "\"$0\" \"$@\" > " + csv};
        shell.insert(shell.end(), AMORTIZE_PATH);
        shell.insert(shell.end(), loan.begin(), loan.end());
        run(shell);
    }
    std::vector<std::string> program = amortize(loan);
    program.insert(program.end(), {"--xlsx", scratchFolder() + "/amortize.xlsx"});
    compareWithPeer(state, program,
                    {PYTHON3, XLSXWRITER_PEER, csv, scratchFolder() + "/python.xlsx"});
}

// 100,000 loans of 60 months: 6 million schedule rows, read, computed and
// written. Its peer is the same command with no loans (the header alone).
void BM_Batch100000LoansOf60Months(benchmark::State& state)
{
    const std::string loans = scratchFolder() + "/loans.csv";
    const std::string none = scratchFolder() + "/none.csv";
    {
        std::ofstream file(loans);
        file << "amount,rate,term,start,down,tax\n";
        for (int i = 0; i < 100000; ++i)
            file << 5000 + i % 55000 << '.' << i % 100 << ',' << (i % 1200) / 100.0 << ",60,20"
                 << 10 + i % 20 << '-' << 1 + i % 12 << '-' << 1 + i % 28 << ',' << i % 3000 << ','
                 << (i % 90) / 10.0 << '\n';
        std::ofstream(none) << "amount,rate,term,start,down,tax\n";
    }
    const double seconds =
        compareWithPeer(state, amortize({"--batch", loans}), amortize({"--batch", none}));
    state.counters["rows_per_second"] = 100000.0 * 60 / seconds;
}

// The same 100,000 loans with a rebate, both fees, a loan fee and tax: the
// batch writes the deal's ten columns, against the plain batch of the same
// loans without them.
void BM_BatchWithTheDealAgainstThePlainBatch(benchmark::State& state)
{
    const std::string plain = scratchFolder() + "/plain.csv";
    const std::string deals = scratchFolder() + "/deals.csv";
    {
        std::ofstream plainFile(plain);
        std::ofstream dealFile(deals);
        plainFile << "amount,rate,term,start,down,tax\n";
        dealFile << "amount,rate,term,start,down,tax,rebate,fees-taxable,fees,loan-fee\n";
        for (int i = 0; i < 100000; ++i) {
            std::ostringstream loan;
            loan << 5000 + i % 55000 << '.' << i % 100 << ',' << (i % 1200) / 100.0 << ",60,20"
                 << 10 + i % 20 << '-' << 1 + i % 12 << '-' << 1 + i % 28 << ',' << i % 3000 << ','
                 << (i % 90) / 10.0;
            plainFile << loan.str() << '\n';
            dealFile << loan.str() << ',' << i % 1500 << ',' << 100 + i % 400 << '.' << i % 100
                     << ',' << 50 + i % 300 << ',' << i % 900 << '\n';
        }
    }
    compareWithPeer(state, amortize({"--batch", deals}), amortize({"--batch", plain}));
}

// 1,000 loan files of 60 months at rates from 0 to 9.99 %, each with its
// break-even rate against the cheapest, as text. The peer compares one.
void BM_Compare1000Files(benchmark::State& state)
{
    std::vector<std::string> files;
    for (int i = 0; i < 1000; ++i) {
        files.push_back(scratchFolder() + "/offer" + std::to_string(i) + ".loan");
        std::ofstream(files.back())
            << R"({"format": "Calvorin loan", "version": 1, "amount": ")" << 20000 + i * 7
            << R"(", "rate": ")" << i / 100.0 << R"(", "term": "60", "termUnit": "months",)"
            << R"( "start": "2027-01-15"})";
    }
    std::vector<std::string> program = amortize({"--compare"});
    program.insert(program.end(), files.begin(), files.end());
    const double seconds = compareWithPeer(state, program, amortize({"--compare", files[0]}));
    state.counters["files_per_second"] = 1000 / seconds;
}

BENCHMARK(BM_SummaryAgainstNothing)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Csv1201RowsAgainstNothing)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Batch100000LoansOf60Months)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchWithTheDealAgainstThePlainBatch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compare1000Files)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xlsx1201RowsAgainstPythonXlsxwriter)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
