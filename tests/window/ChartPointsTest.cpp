/*
 * Tests the chart sampling of an amortization schedule and the reading of month/year text into
 * date serials. Each test builds a synthetic schedule with schedule(), passes it to
 * window::plotSchedule and compares the resulting points against values derived from how the rows
 * were built. plottedRows reduces the points to their row indices, and everyRow builds the
 * expected list when each row is plotted. The data tables expect a step between sampled rows that
 * grows with the row count, with the last row always appended after the sampled ones.
 */
#include "window/ChartPoints.h"

#include "calc/DateSerial.h"

#include <QTest>
#include <cmath>
#include <numeric>

using window::PlottedRow;

namespace {

// A schedule of monthly rows from September 2011 whose row i pays interest
// i + 1, so that every row's share of the interest is told apart.
std::vector<calc::ScheduleRow> schedule(int rowCount)
{
    std::vector<calc::ScheduleRow> rows;
    double total = 0;
    for (int i = 0; i < rowCount; ++i) {
        calc::ScheduleRow row;
        // The months start at September, so row 0 gives (8 % 12) + 1 = 9 in 2011. Row 4 gives 12 %
        // 12 + 1 = 1 with year 2011 + 12 / 12 = 2012, so January 2012 follows December.
        const int month = (8 + i) % 12 + 1;
        const int year = 2011 + (8 + i) / 12;
        row.date = calc::DateText(calc::monthYearText(month, year, {}));
        row.interestPaid = i + 1;
        row.principalPaid = 1000 + i;
        total += row.interestPaid;
        // totalInterest keeps the running sum, so row i holds 1 + 2 + ... + (i + 1).
        row.totalInterest = total;
        rows.push_back(row);
    }
    return rows;
}

QList<int> plottedRows(const std::vector<PlottedRow>& points)
{
    QList<int> rows;
    for (const PlottedRow& point : points)
        rows << point.row;
    return rows;
}

QList<int> everyRow(int count)
{
    QList<int> rows(count);
    // Fills 0, 1, ..., count - 1.
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

} // namespace

class ChartPointsTest : public QObject {
    Q_OBJECT
private slots:
    void plotsEveryStepthRowAndTheLastOnceMore_data()
    {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QList<int>>("expected");
        // With 45 rows the sampled rows already end at 44, so appending the last row puts 44 in
        // twice.
        QTest::newRow("45 rows, step 4, last row twice")
            << 45 << QList<int>{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 44};
        QTest::newRow("360 rows, step 36")
            << 360 << QList<int>{0, 36, 72, 108, 144, 180, 216, 252, 288, 324, 359};
        QTest::newRow("20 rows, step 2") << 20 << QList<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 19};
        QTest::newRow("19 rows, step 1") << 19 << everyRow(19) + QList<int>{18};
        QTest::newRow("5 rows") << 5 << QList<int>{0, 1, 2, 3, 4, 4};
        // A single row is both the first sampled row and the last, so it appears twice. An empty
        // schedule gives no points at all.
        QTest::newRow("1 row") << 1 << QList<int>{0, 0};
        QTest::newRow("no rows") << 0 << QList<int>{};
    }
    void plotsEveryStepthRowAndTheLastOnceMore()
    {
        QFETCH(int, rowCount);
        QFETCH(QList<int>, expected);
        const auto rows = schedule(rowCount);
        const auto points = window::plotSchedule(rows);
        QCOMPARE(plottedRows(points), expected);
        for (const PlottedRow& point : points) {
            // point.row must index into the schedule, or this lookup goes out of range.
            const calc::ScheduleRow& row = rows[std::size_t(point.row)];
            QCOMPARE(point.principal, row.principalPaid);
            QCOMPARE(point.interest, row.interestPaid);
        }
    }

    void repaymentFallsByEveryRowsInterest_data()
    {
        QTest::addColumn<int>("rowCount");
        QTest::newRow("45, step 4") << 45;
        QTest::newRow("360, step 36") << 360;
        QTest::newRow("20, step 2") << 20;
        QTest::newRow("19, step 1") << 19;
        QTest::newRow("5") << 5;
        QTest::newRow("1") << 1;
    }
    void repaymentFallsByEveryRowsInterest()
    {
        QFETCH(int, rowCount);
        const auto rows = schedule(rowCount);
        const auto points = window::plotSchedule(rows);
        // Row i pays interest i + 1: before row r, 1 + 2 + ... + r is paid.
        const double total = rowCount * (rowCount + 1) / 2.0;
        // The final point is left out here because it is checked separately for exactly zero.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const int r = points[i].row;
            // Rows 0 to r - 1 have paid 1 + ... + r, so for r = 4 with 45 rows remaining is 1035 -
            // 10 = 1025.
            QCOMPARE(points[i].remaining, total - r * (r + 1) / 2.0);
        }
        QVERIFY(points.back().remaining == 0.0);
        // -0.0 == 0.0 holds, so the sign bit is checked to reject a negative zero.
        QVERIFY(!std::signbit(points.back().remaining));
    }

    void plotsOnTheFirstDayOfTheRowsMonth()
    {
        const auto points = window::plotSchedule(schedule(5));
        QCOMPARE(points.front().x, 40787.0); // 1 September 2011
        QCOMPARE(points[1].x, 40817.0);      // 1 October 2011
    }

    void readsMonthAndYearWhateverTheSeparator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("serial");
        QTest::newRow("slash") << "09/2011" << 40787.0;
        QTest::newRow("dot") << "09.2011" << 40787.0;
        // The separator may be more than one character, as long as the month leads and the year
        // trails.
        QTest::newRow("two-character separator") << "12. 9999" << 2958435.0;
        QTest::newRow("not a month") << "13/2011" << -1.0;
        QTest::newRow("letters") << "ab/cdef" << -1.0;
        QTest::newRow("too short") << "9/201" << -1.0;
    }
    void readsMonthAndYearWhateverTheSeparator()
    {
        QFETCH(QString, text);
        QFETCH(double, serial);
        const auto read = window::monthStartSerial(text.toStdString());
        // value_or(-1) turns a rejected text into the -1 the data rows expect.
        QCOMPARE(read.value_or(-1), serial);
    }
};

QTEST_APPLESS_MAIN(ChartPointsTest)
#include "ChartPointsTest.moc"
