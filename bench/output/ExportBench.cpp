#include "calc/Amortization.h"
#include "output/ScheduleWorkbook.h"
#include "output/SpreadsheetExport.h"
#include "output/WorkbookCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string>
#include <variant>

namespace {

calc::ScheduleTable scheduleOf(long double amount, long double rate, int months)
{
    calc::LoanInputs in;
    in.loanAmount = amount;
    in.interestRate = rate;
    in.term = months;
    in.choices.dateStart = in.choices.dateSpec = {2026, 12, 11};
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
    std::string fieldText(calc::InputField) const override { return "0"; }
    void setFieldText(calc::InputField, std::string_view) override {}
    void focusField(calc::InputField) override {}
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
        if (const auto error = output::writeScheduleWorkbook(path, table, {}))
            state.SkipWithError(error->c_str());
    setRows(state, table);
}

// The check alone, on a workbook written beforehand.
void checkWorkbook(benchmark::State& state, const calc::ScheduleTable& table)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("schedule.xlsx").toStdString();
    output::writeScheduleWorkbook(path, table, {});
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
            output::exportWorkbook(ui, table, {}, folder.filePath("cache"), noApplication);
        state.PauseTiming();
        QFile::remove(path.value());
        state.ResumeTiming();
    }
    setRows(state, table);
}

BENCHMARK_CAPTURE(writeWorkbook, longLoan, longLoan())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkWorkbook, longLoan, longLoan())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(excelFormat, longLoan, longLoan())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeWorkbook, longestWalk, longestWalk())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkWorkbook, longestWalk, longestWalk())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(excelFormat, longestWalk, longestWalk())->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
