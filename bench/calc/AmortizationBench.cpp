#include "Loans.h"
#include "calc/Amortization.h"
#include "calc/Rounding.h"

#include <benchmark/benchmark.h>

namespace {

void setRowCounters(benchmark::State& state, std::size_t rows)
{
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["ns_per_row"] =
        benchmark::Counter(static_cast<double>(rows) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
    setRowCounters(state, rows);
    state.counters["bytes_per_row"] = sizeof(calc::ScheduleRow);
}

void BM_Compute1201Rows(benchmark::State& state)
{
    computeSchedule(state, benchloans::longLoan());
}
void BM_ComputeLongestWalk(benchmark::State& state)
{
    computeSchedule(state, benchloans::longestWalk());
}

// A reference for the walk: only the arithmetic of its rows (three
// roundings to thousandths, the narrowing of the sums), with no dates, no
// checks of progress and nothing stored.
void BM_ArithmeticOnly1201Rows(benchmark::State& state)
{
    const long double rate = 0.005L;
    const long double payment = 50.126L; // the level payment of 1,200 months
    std::size_t rows = 0;
    for (auto _ : state) {
        long double owed = 10000;
        long double total = 0;
        rows = 0;
        while (owed > 0 && rows < 1201) {
            const double stored = calc::roundToThousandths(payment);
            const double interest = calc::roundToThousandths(owed * rate);
            total += interest;
            const double principal = calc::narrow(static_cast<long double>(stored) - interest);
            owed -= principal;
            benchmark::DoNotOptimize(calc::roundToThousandths(owed));
            benchmark::DoNotOptimize(calc::narrow(total));
            ++rows;
        }
    }
    setRowCounters(state, rows);
}

BENCHMARK(BM_Compute1201Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputeLongestWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArithmeticOnly1201Rows)->Unit(benchmark::kMicrosecond);

} // namespace
