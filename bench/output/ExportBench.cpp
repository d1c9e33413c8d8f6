#include "calc/Amortization.h"
#include "output/SpreadsheetExport.h"
#include "output/files/ScheduleWorkbook.h"
#include "output/files/WorkbookCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <variant>
#include <vector>

extern char** environ;

namespace {

calc::ScheduleTable scheduleOf(long double amount, long double rate, int months)
{
    calc::LoanInputs in;
    in.amount = amount;
    in.rate = rate;
    in.term = months;
    in.start = in.extraOnceDate = {2026, 12, 11};
    calc::ScheduleTable table;
    table.replaceRows(std::get<calc::Amortization>(calc::computeAmortization(in, {})).rows);
    return table;
}

// 10000 at 6 % over 1,200 months: 1,201 rows.
calc::ScheduleTable longLoan()
{
    return scheduleOf(10000, 6, 1200);
}

// Interest-free, one unit a month, from January 2027 to December 9999:
// 95,676 rows.
calc::ScheduleTable longestWalk()
{
    return scheduleOf(95676, 0, 95676);
}

class SilentUi : public calc::UserInterface {
public:
    std::string fieldText(calc::LoanField) const override { return "0"; }
    void setFieldText(calc::LoanField, std::string_view) override {}
    void focusField(calc::LoanField) override {}
    void showMessage(std::string_view text) override
    {
        throw std::runtime_error(std::string(text));
    }
};

void setRows(benchmark::State& state, const calc::ScheduleTable& table)
{
    state.counters["rows"] = table.recordCount();
}

// The workbook alone, written and checked.
void writeWorkbook(benchmark::State& state, const calc::ScheduleTable& table)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("schedule.xlsx").toStdString();
    for (auto _ : state)
        if (const auto error = output::writeScheduleWorkbook(path, table, {}, {}))
            state.SkipWithError(error->c_str());
    setRows(state, table);
}

// The check alone, on a workbook written beforehand.
void checkWorkbook(benchmark::State& state, const calc::ScheduleTable& table)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("schedule.xlsx").toStdString();
    output::writeScheduleWorkbook(path, table, {}, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(output::checkWorkbook(path));
    setRows(state, table);
}

// "Excel Format" whole: a new file, synced to disk and renamed; the opening
// is left out.
void excelFormat(benchmark::State& state, calc::ScheduleTable table)
{
    QTemporaryDir folder;
    SilentUi ui;
    const auto noApplication = [](const QString&) { return true; };
    for (auto _ : state) {
        const auto path =
            output::exportWorkbook(ui, table, {}, {}, folder.filePath("cache"), noApplication);
        state.PauseTiming();
        QFile::remove(path.value());
        state.ResumeTiming();
    }
    setRows(state, table);
}

// ---- Whole processes -------------------------------------------------------

// What one run of a program cost: wall time and processor time (user and
// system).
struct ProcessCost {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    bool succeeded = false;
};

double seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

ProcessCost runProcess(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        return {};
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    return {wall.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime),
            WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

// Where the processes write, and the rows the peer reads.
const QTemporaryDir& scratch()
{
    static const QTemporaryDir folder;
    return folder;
}

std::string scratchPath(const char* name)
{
    return scratch().filePath(name).toStdString();
}

// The 1,201 rows as amortize prints them, for the peer to read.
std::string longLoanCsv()
{
    static const std::string path = [] {
        const std::string csv = scratchPath("rows.csv");
        const calc::ScheduleTable table = longLoan();
        std::ofstream out(csv);
        out << "DATE,PAYMENT,PRINCIPAL_PAID,INTEREST_PAID,TOTAL_INTEREST,BALANCE\n";
        for (int row = 0; row < table.recordCount(); ++row)
            for (int field = 0; field < calc::scheduleFieldCount; ++field)
                out << table.fieldText(row, static_cast<calc::ScheduleField>(field), {})
                    << (field + 1 < calc::scheduleFieldCount ? ',' : '\n');
        return csv;
    }();
    return path;
}

std::vector<std::string> ourWorkbook(const char* amount, const char* rate, const char* months)
{
    return {WRITE_WORKBOOK, amount, rate, months, scratchPath("ours.xlsx")};
}

std::vector<std::string> pythonWorkbook()
{
    return {PYTHON3, PEER_SCRIPT, longLoanCsv(), scratchPath("python.xlsx")};
}

// Sums of the runs of one command.
struct CostSums {
    double wall = 0;
    double cpu = 0;

    bool add(const ProcessCost& cost)
    {
        wall += cost.wallSeconds;
        cpu += cost.cpuSeconds;
        return cost.succeeded;
    }
};

// One program from start to exit; the time shown is wall time.
void wholeProcess(benchmark::State& state, const std::vector<std::string>& command)
{
    CostSums sums;
    for (auto _ : state) {
        const ProcessCost cost = runProcess(command);
        if (!sums.add(cost)) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(cost.wallSeconds);
    }
    state.counters["cpu_ms"] =
        benchmark::Counter(sums.cpu * 1e3, benchmark::Counter::kAvgIterations);
}

// The peak resident memory of one run, in MB. A child's own peak is not to be
// had from this process: a child started from it counts this process's memory
// as its own until it starts its program. GNU time, small itself, reports it.
void peakMemory(benchmark::State& state, std::vector<std::string> command)
{
    const std::string report = scratchPath("peak");
    command.insert(command.begin(), {"/usr/bin/time", "-f", "%M", "-o", report, "--"});
    for (auto _ : state)
        if (!runProcess(command).succeeded)
            state.SkipWithError("the program failed");
    std::ifstream in(report);
    double kilobytes = 0;
    in >> kilobytes;
    state.counters["peak_MB"] = kilobytes / 1000;
}

// Our workbook program and Python's xlsxwriter in turns, on the same 1,201
// rows and the same layout, so that both see the same load: the ratios are
// ours over Python's.
void workbookAgainstPython(benchmark::State& state)
{
    const auto ours = ourWorkbook("10000", "6", "1200");
    const auto python = pythonWorkbook();
    CostSums ourSums;
    CostSums pythonSums;
    for (auto _ : state) {
        const ProcessCost ourCost = runProcess(ours);
        if (!ourSums.add(ourCost) || !pythonSums.add(runProcess(python))) {
            state.SkipWithError("a program failed");
            break;
        }
        state.SetIterationTime(ourCost.wallSeconds);
    }
    const auto perRun = benchmark::Counter::kAvgIterations;
    state.counters["ours_ms"] = benchmark::Counter(ourSums.wall * 1e3, perRun);
    state.counters["python_ms"] = benchmark::Counter(pythonSums.wall * 1e3, perRun);
    state.counters["wall_ratio"] = pythonSums.wall > 0 ? ourSums.wall / pythonSums.wall : 0;
    state.counters["cpu_ratio"] = pythonSums.cpu > 0 ? ourSums.cpu / pythonSums.cpu : 0;
}

BENCHMARK_CAPTURE(wholeProcess, workbook_longLoan, ourWorkbook("10000", "6", "1200"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeProcess, pythonXlsxwriter_longLoan, pythonWorkbook())
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeProcess, workbook_longestWalk, ourWorkbook("95676", "0", "95676"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(workbookAgainstPython)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(peakMemory, workbook_longLoan, ourWorkbook("10000", "6", "1200"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(peakMemory, workbook_longestWalk, ourWorkbook("95676", "0", "95676"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(peakMemory, pythonXlsxwriter_longLoan, pythonWorkbook())
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(writeWorkbook, longLoan, longLoan())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkWorkbook, longLoan, longLoan())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(excelFormat, longLoan, longLoan())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeWorkbook, longestWalk, longestWalk())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkWorkbook, longestWalk, longestWalk())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(excelFormat, longestWalk, longestWalk())->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
