#include "window/CalculatorWindow.h"
#include "window/CompareDealsWindow.h"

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
    const char* extraMonthly = "0";
};

// 1,200 months at 6 % on 10000: 1,201 rows.
const Loan longLoan{"10000", "6", "1200", QDate(2011, 8, 15)};
// No interest, one unit a month: the longest walk, 95,676 rows to 12/9999.
const Loan longestWalk{"95676", "0", "95676", QDate(2026, 12, 15)};
// A cent more each month: 94,787 rows, and the totals walk the loan without
// it a second time, 95,676 months.
const Loan longestWithExtras{"100000", "0", "95676", QDate(2026, 12, 15), "0.01"};

// A control of the window by its object name; the benchmark cannot run
// without it.
template <class Control> Control& control(const QWidget& form, const char* name)
{
    auto* found = form.findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        qFatal("The calculator window has no %s named %s", Control::staticMetaObject.className(),
               name);
    return *found;
}

// Brings the tab page forward in its tab widget.
void showPage(const QWidget& form, const char* tabs, const char* page)
{
    control<QTabWidget>(form, tabs).setCurrentWidget(&control<QWidget>(form, page));
}

// The window with the loan typed in, showing its grid and its first chart.
std::unique_ptr<window::CalculatorWindow> shownWindow(const Loan& loan)
{
    auto form = std::make_unique<window::CalculatorWindow>();
    showPage(*form, "inputTabs", "graphPage");
    showPage(*form, "resultTabs", "schedulePage");
    control<QLineEdit>(*form, "loanAmountEdit").setText(loan.amount);
    control<QLineEdit>(*form, "interestRateEdit").setText(loan.rate);
    control<QLineEdit>(*form, "termEdit").setText(loan.term);
    control<QDateEdit>(*form, "startDatePicker").setDate(loan.start);
    control<QLineEdit>(*form, "extraMonthlyEdit").setText(loan.extraMonthly);
    form->show();
    QApplication::processEvents();
    return form;
}

// A whole "Compute Amortization": engine, grid model reset, both charts, the
// summary and the totals (with a second walk when there are extra payments);
// with repaint, also until the window has drawn the results.
void computeClick(benchmark::State& state, const Loan& loan, bool repaint)
{
    const auto form = shownWindow(loan);
    for (auto _ : state) {
        form->compute();
        if (repaint)
            QApplication::processEvents();
    }
    state.counters["rows"] = form->schedule().recordCount();
}

// A "Compute Amortization" in one of six windows of 1,201 rows while Compare
// Deals shows them all: the compute, then the table built anew, with the
// break-even rate of each deal but the cheapest. The window that computes
// is the dearest, at the same inputs again: its break-even rate is searched
// anew, the others' are known. Without compute, the table alone, all known.
void compareDealsAfterCompute(benchmark::State& state, bool compute)
{
    std::vector<std::unique_ptr<window::CalculatorWindow>> forms;
    for (const char* rate : {"1", "2", "3", "4", "5", "6"}) {
        Loan loan = longLoan;
        loan.rate = rate;
        forms.push_back(shownWindow(loan));
        forms.back()->compute();
    }
    auto& compare = window::CompareDealsWindow::showFrom(*forms.front());
    QApplication::processEvents();
    for (auto _ : state) {
        if (compute)
            forms.back()->compute();
        else
            compare.refresh();
    }
    state.counters["rows"] = forms.back()->schedule().recordCount();
}

// What a probe process printed: its memory (peak or left in use) and the
// processor time it took to show its window, which unlike the wall time
// hardly depends on what else the machine is doing.
struct ProbeReport {
    long memoryKilobytes = -1;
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

void runProbes(benchmark::State& state, const QString& program, const QStringList& arguments,
               const char* memoryCounter = "peak_kB")
{
    ProbeReport last;
    double processor = 0;
    for (auto _ : state) {
        last = runProbe(program, arguments);
        processor += static_cast<double>(last.processorMicroseconds);
    }
    if (last.memoryKilobytes < 0)
        state.SkipWithError("the probe failed");
    state.counters[memoryCounter] = static_cast<double>(last.memoryKilobytes);
    state.counters["cpu_ms"] =
        benchmark::Counter(processor / 1000.0, benchmark::Counter::kAvgIterations);
}

// Start-up to a shown idle window, the whole process measured from outside.
void startUp(benchmark::State& state, const char* program, const char* argument)
{
    runProbes(state, QString::fromLatin1(program), {QString::fromLatin1(argument)});
}

// The calculator and the captioned Qt window started in turn, so that the
// machine's pace, which drifts from one minute to the next, weighs on both
// alike: the ratio of their processor times is the figure to read.
void startUpAgainstCaption(benchmark::State& state)
{
    double caption = 0;
    double calculator = 0;
    for (auto _ : state) {
        const ProbeReport captioned = runProbe(QStringLiteral(QT_PROBE), {QStringLiteral("text")});
        const ProbeReport window = runProbe(QStringLiteral(WINDOW_PROBE), {QStringLiteral("1")});
        if (captioned.memoryKilobytes < 0 || window.memoryKilobytes < 0) {
            state.SkipWithError("a probe failed");
            return;
        }
        caption += static_cast<double>(captioned.processorMicroseconds);
        calculator += static_cast<double>(window.processorMicroseconds);
    }
    const auto perStart = benchmark::Counter::kAvgIterations;
    state.counters["caption_cpu_ms"] = benchmark::Counter(caption / 1000.0, perStart);
    state.counters["calculator_cpu_ms"] = benchmark::Counter(calculator / 1000.0, perStart);
    state.counters["ratio"] = calculator / caption;
}

void peakMemory(benchmark::State& state)
{
    runProbes(state, QStringLiteral(WINDOW_PROBE), {QString::number(state.range(0))});
}

// The memory still in use after opening and closing that many comparison
// windows one after another: closed windows must not pile up.
void comparisonCycles(benchmark::State& state)
{
    runProbes(state, QStringLiteral(WINDOW_PROBE),
              {QStringLiteral("cycles"), QString::number(state.range(0))}, "resident_kB");
}

} // namespace

BENCHMARK_CAPTURE(computeClick, rows1201, longLoan, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(computeClick, rows1201_repainted, longLoan, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(computeClick, rows95676, longestWalk, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(computeClick, rows95676_repainted, longestWalk, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(computeClick, rows94787_withExtras, longestWithExtras, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(computeClick, rows94787_withExtras_repainted, longestWithExtras, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(compareDealsAfterCompute, sixWindows_rows1201, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(compareDealsAfterCompute, sixWindows_tableOnly, false)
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
BENCHMARK(startUpAgainstCaption)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(peakMemory)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(comparisonCycles)->Arg(0)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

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
