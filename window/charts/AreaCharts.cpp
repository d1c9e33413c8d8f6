#include "AreaCharts.h"

#include "StackedAreaChart.h"

#include <QCoreApplication>
#include <QLegend>
#include <QVBoxLayout>

namespace window {

namespace {

const QColor chartRed(255, 0, 0);
const QColor chartGreen(0, 128, 0);

// A chart filling its page, named for what it shows to screen readers.
StackedAreaChart* fillPage(QWidget* page, const char* name, const QString& spokenName,
                           const QList<StackedAreaChart::Layer>& layers, const AxisLabels& labels)
{
    auto* chart = new StackedAreaChart(layers, labels, page);
    chart->setObjectName(QString::fromLatin1(name));
    chart->setAccessibleName(spokenName);
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(chart);
    return chart;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("window::AreaCharts", text);
}

} // namespace

AreaCharts::AreaCharts(QWidget* amortizationPage, QWidget* repaymentPage, const AxisLabels& labels)
    : amortization_(
          fillPage(amortizationPage, "amortizationChart",
                   translated(QT_TRANSLATE_NOOP("window::AreaCharts", "Amortization chart")),
                   {{translated(QT_TRANSLATE_NOOP("window::AreaCharts", "Principal")), chartRed},
                    {translated(QT_TRANSLATE_NOOP("window::AreaCharts", "Interest")), chartGreen}},
                   labels)),
      repayment_(fillPage(
          repaymentPage, "repaymentChart",
          translated(QT_TRANSLATE_NOOP("window::AreaCharts", "Repayment chart")),
          {{translated(QT_TRANSLATE_NOOP("window::AreaCharts", "Repayment")), chartGreen}}, labels))
{
    repayment_->chart()->legend()->hide();
}

void AreaCharts::plot(const std::vector<PlottedRow>& rows)
{
    QList<QPointF> principal;
    QList<QPointF> interest;
    QList<QPointF> remaining;
    for (const PlottedRow& point : rows) {
        principal.append({point.x, point.principal});
        interest.append({point.x, point.interest});
        remaining.append({point.x, point.remaining});
    }
    amortization_->setPoints({principal, interest});
    repayment_->setPoints({remaining});
}

} // namespace window

extern "C" Q_DECL_EXPORT window::ScheduleCharts*
calvorinMakeScheduleCharts(QWidget* amortizationPage, QWidget* repaymentPage,
                           const window::AxisLabels& labels)
{
    return new window::AreaCharts(amortizationPage, repaymentPage, labels);
}
