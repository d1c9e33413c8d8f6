#pragma once

#include "window/TfrmMain.h"

#include <QAbstractItemModel>
#include <QAreaSeries>
#include <QLabel>
#include <QLineSeries>
#include <QTableView>

// What a calculator window shows, read the way the tests compare it.

// The nine summary figures, in the order of the summary page.
inline QStringList summaryOf(const window::TfrmMain& form)
{
    QStringList texts;
    for (const QLabel* label :
         {form.lLoanAmm, form.lLoanTerm, form.lInterestRate, form.lMonthlyPayment,
          form.lTotInterest, form.lTotPayment, form.lDownPayment, form.lTradeIn, form.lSalesTax})
        texts << label->text();
    return texts;
}

// A grid cell as the grid displays it.
inline QString cell(const window::TfrmMain& form, int row, int column)
{
    const QAbstractItemModel* model = form.DBGrid1->model();
    return model->data(model->index(row, column)).toString();
}

// The points a chart area plots.
inline QList<QPointF> pointsOf(const QAreaSeries* series)
{
    return series->upperSeries()->points();
}
