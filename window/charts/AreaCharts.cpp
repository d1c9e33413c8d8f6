/*
 * Builds the two loan charts, each filling its own page: a stacked chart with principal below
 * interest, and a single-layer chart of the amount still to pay. plot splits each row into three
 * point lists with a shared x, passes them to the charts and refreshes what each chart says to a
 * screen reader. An exported C-linkage function creates an instance on the heap and returns it to
 * the caller.
 */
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
    // Parented to the page, so Qt deletes the chart along with it.
    auto* chart = new StackedAreaChart(layers, labels, page);
    chart->setObjectName(QString::fromLatin1(name));
    chart->setAccessibleName(spokenName);
    // A zero-margin layout on the page makes the chart fill it edge to edge.
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(chart);
    return chart;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("window::AreaCharts", text);
}

// What a chart shows, and over which payments, for a screen reader: the
// plotted points are only some of the rows, the last of which is the last
// payment.
QString description(const QString& shown, const std::vector<PlottedRow>& rows,
                    const AxisLabels& labels)
{
    if (rows.empty())
        return {};
    // row is a zero-based payment index, so this counts every payment and not only the plotted
    // points: a last row of 119 gives 120 payments.
    const int payments = rows.back().row + 1;
    // The singular has its own string so that translations can word it differently.
    const QString count =
        payments == 1
            ? translated(QT_TRANSLATE_NOOP("window::AreaCharts", "1 payment"))
            : translated(QT_TRANSLATE_NOOP("window::AreaCharts", "%1 payments")).arg(payments);
    // Reads, for example, as the shown text, then "120 payments", then the first and the last
    // plotted month.
    return translated(QT_TRANSLATE_NOOP("window::AreaCharts", "%1, %2, %3 to %4"))
        .arg(shown, count, labels.month(rows.front().x), labels.month(rows.back().x));
}

} // namespace

AreaCharts::AreaCharts(QWidget* amortizationPage, QWidget* repaymentPage, const AxisLabels& labels)
    : labels_(labels),
      amortization_(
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
    // This chart has a single layer, so a legend would add nothing.
    repayment_->chart()->legend()->hide();
}

void AreaCharts::plot(const std::vector<PlottedRow>& rows)
{
    QList<QPointF> principal;
    QList<QPointF> interest;
    QList<QPointF> remaining;
    // Every row gives the same x to all three lists, which keeps the layers aligned as setPoints
    // requires.
    for (const PlottedRow& point : rows) {
        principal.append({point.x, point.principal});
        interest.append({point.x, point.interest});
        remaining.append({point.x, point.remaining});
    }
    // Principal is listed first, so it is the bottom layer and interest is stacked on top of it.
    amortization_->setPoints({principal, interest});
    repayment_->setPoints({remaining});
    // Recomputed on every plot; with no rows the descriptions become empty.
    amortization_->setAccessibleDescription(
        description(translated(QT_TRANSLATE_NOOP("window::AreaCharts", "Principal and interest")),
                    rows, labels_));
    repayment_->setAccessibleDescription(
        description(translated(QT_TRANSLATE_NOOP("window::AreaCharts", "Interest still to pay")),
                    rows, labels_));
}

} // namespace window

// C linkage keeps the exported symbol name unmangled, so it can be looked up by that name.
extern "C" Q_DECL_EXPORT window::ScheduleCharts*
calvorinMakeScheduleCharts(QWidget* amortizationPage, QWidget* repaymentPage,
                           const window::AxisLabels& labels)
{
    return new window::AreaCharts(amortizationPage, repaymentPage, labels);
}
