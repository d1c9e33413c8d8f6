#pragma once

#include "FormSteps.h"
#include "window/CalculatorWindow.h"
#include "window/charts/StackedAreaChart.h"

#include <QAbstractItemModel>
#include <QAreaSeries>
#include <QLabel>
#include <QLineSeries>
#include <QTableView>

// What a calculator window shows, read the way the tests compare it.

// The nine summary figures, in the order of the summary page.
inline QStringList summaryOf(const window::CalculatorWindow& form)
{
    QStringList texts;
    for (const char* name : {"loanAmountValue", "loanTermValue", "interestRateValue",
                             "monthlyPaymentValue", "totalInterestValue", "totalPaymentValue",
                             "downPaymentValue", "tradeInValue", "salesTaxValue"})
        texts << child<QLabel>(form, name)->text();
    return texts;
}

// The schedule's grid on the "Amortization" tab of the results.
inline QTableView* scheduleGrid(window::CalculatorWindow& form)
{
    return onPage<QTableView>(form, "schedulePage", "scheduleGrid");
}

// A grid cell as the grid displays it.
inline QString cell(window::CalculatorWindow& form, int row, int column)
{
    const QAbstractItemModel* model = scheduleGrid(form)->model();
    return model->data(model->index(row, column)).toString();
}

// A chart of the Graph tab: "amortizationChart" or "repaymentChart".
inline window::StackedAreaChart* chart(window::CalculatorWindow& form, const char* name)
{
    return onPage<window::StackedAreaChart>(form, "graphPage", name);
}

// The points a chart area plots.
inline QList<QPointF> pointsOf(const QAreaSeries* series)
{
    return series->upperSeries()->points();
}

// The charts' areas: principal and interest stacked, and the repayment.
inline QAreaSeries* principalSeries(window::CalculatorWindow& form)
{
    return chart(form, "amortizationChart")->area(0);
}
inline QAreaSeries* interestSeries(window::CalculatorWindow& form)
{
    return chart(form, "amortizationChart")->area(1);
}
inline QAreaSeries* repaymentSeries(window::CalculatorWindow& form)
{
    return chart(form, "repaymentChart")->area(0);
}
