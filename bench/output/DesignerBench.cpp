// Opening the report designer on the shipped template: the window built,
// shown and painted once, as "Design Report" does it the first time.
#include "output/Report.h"
#include "output/ReportDesigner.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_DesignerOpen(benchmark::State& state)
{
    output::Report report;
    if (report.loadTemplate(QStringLiteral(SHIPPED_TEMPLATE)))
        state.SkipWithError("the shipped template did not load");
    QTemporaryDir dir;
    for (auto _ : state) {
        output::ReportDesigner designer(report, dir.filePath(QStringLiteral("RBuilder.ini")));
        designer.open();
        designer.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DesignerOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
