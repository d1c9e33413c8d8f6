#pragma once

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
    for (const QLabel* label :
         {form.loanAmountValue, form.loanTermValue, form.interestRateValue,
          form.monthlyPaymentValue, form.totalInterestValue, form.totalPaymentValue,
          form.downPaymentValue, form.tradeInValue, form.salesTaxValue})
        texts << label->text();
    return texts;
}

// A grid cell as the grid displays it.
inline QString cell(const window::CalculatorWindow& form, int row, int column)
{
    const QAbstractItemModel* model = form.scheduleGrid->model();
    return model->data(model->index(row, column)).toString();
}

// The points a chart area plots.
inline QList<QPointF> pointsOf(const QAreaSeries* series)
{
    return series->upperSeries()->points();
}

// The charts' areas: principal and interest stacked, and the repayment.
inline QAreaSeries* principalSeries(window::CalculatorWindow& form)
{
    return form.amortizationChart()->area(0);
}
inline QAreaSeries* interestSeries(window::CalculatorWindow& form)
{
    return form.amortizationChart()->area(1);
}
inline QAreaSeries* repaymentSeries(window::CalculatorWindow& form)
{
    return form.repaymentChart()->area(0);
}
