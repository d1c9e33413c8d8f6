#include "window/CalculatorWindow.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <benchmark/benchmark.h>

namespace {

struct Loan {
    const char* amount;
    const char* rate;
    const char* term;
    QDate start;
};

// 1,200 months at 6 % on 10000: 1,201 rows.
const Loan longLoan{"10000", "6", "1200", QDate(2011, 8, 15)};
// No interest, one unit a month: the longest walk, 95,676 rows to 12/9999.
const Loan longestWalk{"95676", "0", "95676", QDate(2026, 12, 15)};

// The window with the loan typed in, showing its grid and its first chart.
std::unique_ptr<window::CalculatorWindow> shownWindow(const Loan& loan)
{
    auto form = std::make_unique<window::CalculatorWindow>();
    form->inputTabs->setCurrentWidget(form->graphPage);
    form->resultTabs->setCurrentWidget(form->schedulePage);
    form->loanAmountEdit->setText(loan.amount);
    form->interestRateEdit->setText(loan.rate);
    form->termEdit->setText(loan.term);
    form->startDatePicker->setDate(loan.start);
    form->show();
    QApplication::processEvents();
    return form;
}

// A whole "Compute Amortization": engine, grid model reset, both charts and
// the summary; with repaint, also until the window has drawn the results.
void computeClick(benchmark::State& state, const Loan& loan, bool repaint)
{
    const auto form = shownWindow(loan);
    for (auto _ : state) {
        form->runComputation();
        if (repaint)
            QApplication::processEvents();
    }
    state.counters["rows"] = form->scheduleTable.recordCount();
}

// What a probe process printed: its peak memory and the processor time it
// took to show its window, which unlike the wall time hardly depends on what
// else the machine is doing.
struct ProbeReport {
    long peakKilobytes = -1;
    long processorMicroseconds = 0;
};

ProbeReport runProbe(const QString& program, const QStringList& arguments)
{
    QProcess probe;
    probe.start(program, arguments);
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return {};
    const QList<QByteArray> fields = probe.readAllStandardOutput().simplified().split(' ');
    if (fields.size() != 2)
        return {};
    return {fields[0].toLong(), fields[1].toLong()};
}

void runProbes(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    ProbeReport last;
    double processor = 0;
    for (auto _ : state) {
        last = runProbe(program, arguments);
        processor += static_cast<double>(last.processorMicroseconds);
    }
    if (last.peakKilobytes < 0)
        state.SkipWithError("the probe failed");
    state.counters["peak_kB"] = static_cast<double>(last.peakKilobytes);
    state.counters["cpu_ms"] =
        benchmark::Counter(processor / 1000.0, benchmark::Counter::kAvgIterations);
}

// Start-up to a shown idle window, the whole process measured from outside.
void startUp(benchmark::State& state, const char* program, const char* argument)
{
    runProbes(state, QString::fromLatin1(program), {QString::fromLatin1(argument)});
}

void peakMemory(benchmark::State& state)
{
    runProbes(state, QStringLiteral(WINDOW_PROBE), {QString::number(state.range(0))});
}

} // namespace

BENCHMARK_CAPTURE(computeClick, rows1201, longLoan, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(computeClick, rows1201_repainted, longLoan, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(computeClick, rows95676, longestWalk, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(computeClick, rows95676_repainted, longestWalk, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startUp, emptyQtWindow, QT_PROBE, "empty")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(startUp, textQtWindow, QT_PROBE, "text")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(startUp, calculatorWindow, WINDOW_PROBE, "1")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(peakMemory)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
