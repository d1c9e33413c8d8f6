// The printed report rendered to PDF: the 1,201 rows of 1,200 months at 6 %
// on 10000, and the longest walk the engine produces (95,676 rows).
#include "calc/ComputeAction.h"
#include "output/ReportPdf.h"
#include "output/ReportTemplate.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <sys/resource.h>

namespace {

class BenchUi : public calc::UserInterface {
public:
    explicit BenchUi(std::map<calc::InputField, std::string> texts) : texts_(std::move(texts)) {}
    std::string fieldText(calc::InputField field) const override
    {
        const auto it = texts_.find(field);
        return it == texts_.end() ? "0" : it->second;
    }
    void setFieldText(calc::InputField, std::string_view) override {}
    void focusField(calc::InputField) override {}
    void showMessage(std::string_view) override {}

private:
    std::map<calc::InputField, std::string> texts_;
};

calc::ScheduleTable schedule(const char* amount, const char* rate, const char* term,
                             calc::Date start)
{
    using calc::InputField;
    BenchUi ui({{InputField::loanAmount, amount},
                {InputField::interestRate, rate},
                {InputField::term, term}});
    calc::LoanChoices choices;
    choices.dateStart = choices.dateSpec = start;
    calc::ScheduleTable table;
    calc::runComputation(ui, choices, {}, table);
    return table;
}

void renderToPdf(benchmark::State& state, const calc::ScheduleTable& table)
{
    const auto layout =
        std::get<output::ReportLayout>(output::loadTemplateFile(QStringLiteral(SHIPPED_TEMPLATE)));
    const output::FilledReport report{layout, &table, {}};
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    for (auto _ : state) {
        if (output::writeReportPdf(report, path))
            state.SkipWithError("the PDF was not written");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["rows"] = table.recordCount();
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_Report1201Rows(benchmark::State& state)
{
    renderToPdf(state, schedule("10000", "6", "1200", {2011, 8, 15}));
}
BENCHMARK(BM_Report1201Rows)->Unit(benchmark::kMillisecond);

void BM_ReportLongestWalk(benchmark::State& state)
{
    renderToPdf(state, schedule("95676", "0", "95676", {2026, 12, 1}));
}
BENCHMARK(BM_ReportLongestWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
