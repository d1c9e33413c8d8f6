// The printed report rendered to PDF: the 1,201 rows of 1,200 months at 6 %
// on 10000, and the longest walk the engine produces (95,676 rows). Beside
// each, a plain Qt program drawing the same pages: the same texts in the
// same fonts at the same places, each drawn into its box with
// QPainter::drawText, the amounts formatted by QLocale.
#include "calc/ComputeAction.h"
#include "output/ReportPdf.h"
#include "output/ReportTemplate.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <sys/resource.h>

namespace {

class BenchUi : public calc::UserInterface {
public:
    explicit BenchUi(std::map<calc::LoanField, std::string> texts) : texts_(std::move(texts)) {}
    std::string fieldText(calc::LoanField field) const override
    {
        const auto it = texts_.find(field);
        return it == texts_.end() ? "0" : it->second;
    }
    void setFieldText(calc::LoanField, std::string_view) override {}
    void focusField(calc::LoanField) override {}
    void showMessage(std::string_view) override {}

private:
    std::map<calc::LoanField, std::string> texts_;
};

calc::ScheduleTable schedule(const char* amount, const char* rate, const char* term,
                             calc::Date start)
{
    using calc::LoanField;
    BenchUi ui({{LoanField::amount, amount},
                {LoanField::rate, rate},
                {LoanField::term, term},
                {LoanField::termUnit, "months"},
                {LoanField::start, calc::isoDateText(start)},
                {LoanField::extraMonth, "1"},
                {LoanField::extraOnceDate, calc::isoDateText(start)}});
    calc::ScheduleTable table;
    calc::runComputation(ui, {}, table);
    return table;
}

output::ReportLayout shippedLayout()
{
    return std::get<output::ReportLayout>(
        output::loadTemplateFile(QStringLiteral(SHIPPED_TEMPLATE)));
}

void renderToPdf(benchmark::State& state, const calc::ScheduleTable& table)
{
    const output::FilledReport report{shippedLayout(), &table, {}};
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

// The plain program's pages: Letter, 30 rows under the header.
class PlainPages {
public:
    PlainPages(const calc::ScheduleTable& table, QPdfWriter& writer)
        : table_(table), layout_(shippedLayout()), writer_(writer),
          unit_(writer.logicalDpiY() / 25400.0), english_(QLocale::English)
    {
        body_.setPointSizeF(10);
        title_.setPointSizeF(14);
        title_.setBold(true);
    }

    void draw()
    {
        QPainter painter(&writer_);
        const int rowsPerPage = 30;
        for (int first = 0; first < table_.recordCount(); first += rowsPerPage) {
            if (first > 0)
                writer_.newPage();
            drawBand(painter, output::BandKind::header, 6350, -1);
            const int last = std::min(table_.recordCount(), first + rowsPerPage);
            for (int row = first; row < last; ++row)
                drawBand(painter, output::BandKind::detail, 6350 + 58473 + (row - first) * 6350,
                         row);
        }
    }

private:
    void drawBand(QPainter& painter, output::BandKind band, int top, int row)
    {
        for (const auto& c : layout_.band(band).components) {
            const QRectF box((6350 + c.bounds.left()) * unit_, (top + c.bounds.top()) * unit_,
                             c.bounds.width() * unit_, c.bounds.height() * unit_);
            if (c.kind == output::ComponentKind::line) {
                painter.setPen(QPen(Qt::black, 0.75 * 25400 / 72 * unit_));
                painter.drawLine(box.topLeft(), box.topRight());
                continue;
            }
            painter.setFont(c.font.bold ? title_ : body_);
            const int align = c.alignment == output::TextAlignment::right    ? Qt::AlignRight
                              : c.alignment == output::TextAlignment::center ? Qt::AlignHCenter
                                                                             : Qt::AlignLeft;
            painter.drawText(box, align | Qt::AlignTop | Qt::TextDontClip, text(c, row));
        }
    }

    QString text(const output::ReportComponent& c, int row) const
    {
        if (row < 0)
            return c.text;
        const auto field = *calc::fieldByName(c.field.toStdString());
        if (field == calc::ScheduleField::DATE)
            return QString::fromStdString(table_.fieldText(row, field, {}));
        return english_.toString(table_.row(row).real(field), 'f', 2);
    }

    const calc::ScheduleTable& table_;
    output::ReportLayout layout_;
    QPdfWriter& writer_;
    double unit_;
    QLocale english_;
    QFont body_{QStringLiteral("Liberation Sans")};
    QFont title_{QStringLiteral("Liberation Sans")};
};

// Kept out of line so that a profiler can measure it alone.
[[gnu::noinline]] void writePlainPdf(const calc::ScheduleTable& table, const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(), QPageLayout::Millimeter));
    PlainPages(table, writer).draw();
}

void plainQtPdf(benchmark::State& state, const calc::ScheduleTable& table)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plain.pdf");
    for (auto _ : state)
        writePlainPdf(table, path);
    state.counters["rows"] = table.recordCount();
}

const calc::ScheduleTable& rows1201()
{
    static const calc::ScheduleTable table = schedule("10000", "6", "1200", {2011, 8, 15});
    return table;
}

const calc::ScheduleTable& longestWalk()
{
    static const calc::ScheduleTable table = schedule("95676", "0", "95676", {2026, 12, 1});
    return table;
}

void BM_Report1201Rows(benchmark::State& state)
{
    renderToPdf(state, rows1201());
}
BENCHMARK(BM_Report1201Rows)->Unit(benchmark::kMillisecond);

void BM_PlainQt1201Rows(benchmark::State& state)
{
    plainQtPdf(state, rows1201());
}
BENCHMARK(BM_PlainQt1201Rows)->Unit(benchmark::kMillisecond);

void BM_ReportLongestWalk(benchmark::State& state)
{
    renderToPdf(state, longestWalk());
}
BENCHMARK(BM_ReportLongestWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PlainQtLongestWalk(benchmark::State& state)
{
    plainQtPdf(state, longestWalk());
}
BENCHMARK(BM_PlainQtLongestWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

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
