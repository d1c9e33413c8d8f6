#include "FieldTexts.h"
#include "Loans.h"
#include "calc/Amortization.h"
#include "calc/DecimalDigits.h"
#include "calc/NumberFormat.h"
#include "calc/ScheduleCsv.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

std::vector<calc::ScheduleRow> rowsOf(const calc::LoanInputs& in)
{
    return std::get<calc::Amortization>(calc::computeAmortization(in, {})).rows;
}

// The five reals of every row of the 1,201-row schedule.
std::vector<double> scheduleValues()
{
    std::vector<double> values;
    for (const calc::ScheduleRow& row : rowsOf(benchloans::longLoan()))
        for (double v :
             {row.payment, row.principalPaid, row.interestPaid, row.totalInterest, row.balance})
            values.push_back(v);
    return values;
}

template <class Convert> void perValue(benchmark::State& state, Convert convert)
{
    const std::vector<double> values = scheduleValues();
    for (auto _ : state)
        for (double v : values)
            benchmark::DoNotOptimize(convert(v));
    state.counters["ns_per_value"] = benchmark::Counter(
        static_cast<double>(values.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FloatToText(benchmark::State& state)
{
    const calc::FormatSettings settings;
    perValue(state, [&](double v) { return calc::floatToText(v, settings); });
}
void BM_WriteTableText(benchmark::State& state)
{
    char text[calc::tableTextRoom + 1];
    perValue(state, [&](double v) { return calc::writeTableText(text, v, "."); });
}
// The peer: the digits alone, through the long double conversion of the C
// library, as every value took before.
void BM_LongDoubleDigits(benchmark::State& state)
{
    perValue(state, [](double v) { return calc::detail::extendedDigits(v, 15); });
}
void BM_FormatMoney(benchmark::State& state)
{
    const calc::FormatSettings settings;
    perValue(state, [&](double v) { return calc::formatFloat(calc::picture::money, v, settings); });
}

void csv(benchmark::State& state, const calc::LoanInputs& in)
{
    const auto rows = rowsOf(in);
    std::string text;
    for (auto _ : state) {
        text.clear();
        calc::appendScheduleCsv(text, rows);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
    state.counters["ns_per_row"] = benchmark::Counter(
        static_cast<double>(rows.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Csv1201Rows(benchmark::State& state)
{
    csv(state, benchloans::longLoan());
}
void BM_CsvLongestWalk(benchmark::State& state)
{
    csv(state, benchloans::longestWalk());
}
// The peer: each field's table text, joined, as amortize printed it.
void BM_CsvOfFieldTexts1201Rows(benchmark::State& state)
{
    const auto rows = rowsOf(benchloans::longLoan());
    std::string text;
    for (auto _ : state) {
        text = testsupport::fieldTexts(rows, {});
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
}

BENCHMARK(BM_FloatToText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteTableText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongDoubleDigits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormatMoney)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Csv1201Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CsvLongestWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvOfFieldTexts1201Rows)->Unit(benchmark::kMicrosecond);

} // namespace
