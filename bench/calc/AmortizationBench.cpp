#include "calc/Amortization.h"

#include <benchmark/benchmark.h>

namespace {

calc::LoanInputs longLoan()
{
    calc::LoanInputs in;
    in.term = 1200; // 1,201 rows
    in.choices.dateStart = in.choices.dateSpec = {2011, 8, 15};
    return in;
}

// Interest-free, one unit a month, from January 2027 to December 9999.
calc::LoanInputs longestWalk()
{
    calc::LoanInputs in;
    in.loanAmount = 95676;
    in.interestRate = 0;
    in.term = 95676;
    in.choices.dateStart = in.choices.dateSpec = {2026, 12, 11};
    return in;
}

void computeSchedule(benchmark::State& state, const calc::LoanInputs& in)
{
    const calc::FormatSettings settings;
    std::size_t rows = 0;
    for (auto _ : state) {
        auto outcome = calc::computeAmortization(in, settings);
        rows = std::get<calc::Amortization>(outcome).rows.size();
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["ns_per_row"] =
        benchmark::Counter(static_cast<double>(rows) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes_per_row"] = sizeof(calc::ScheduleRow);
}

void BM_Compute1201Rows(benchmark::State& state)
{
    computeSchedule(state, longLoan());
}
void BM_ComputeLongestWalk(benchmark::State& state)
{
    computeSchedule(state, longestWalk());
}

BENCHMARK(BM_Compute1201Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputeLongestWalk)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
