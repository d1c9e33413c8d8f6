// Extreme and malformed input through a whole calculator window: every
// numeric field with texts at the edges of the number readers, the longest
// schedule the engine walks, and many comparison windows at once.
#include "BoxRecorder.h"
#include "DataRows.h"
#include "FormReadings.h"
#include "calc/DateSerial.h"
#include "output/files/WorkbookCheck.h"
#include "window/CalculatorWindow.h"

#include <QApplication>
#include <QAreaSeries>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cmath>

using window::CalculatorWindow;

namespace {

const QString notNumeric = "ADVISORY : Not a valid numeric value.";
const QString amountZero = "ADVISORY : Loan amount resulted to zero.";
const QString neverPaysOff = "ADVISORY : The payments never pay off the loan.";
const QString overflow = "Floating point overflow";
const QString invalid = "Invalid floating point operation";

constexpr int defaultRows = 45;

const QStringList defaultSummary = {"10,000.00", "45 months to pay", "6.00%", "248.71",
                                    "1,192.02",  "11,192.02",        "0.00",  "0.00",
                                    "0.00%"};

// The nine numeric fields in the order the computation reads them.
constexpr std::array<const char*, 9> fields = {
    "loanAmountEdit", "interestRateEdit", "termEdit",    "extraMonthlyEdit", "extraYearlyEdit",
    "extraOnceEdit",  "downPaymentEdit",  "tradeInEdit", "salesTaxEdit"};

// What a computation with one hostile field ends in: a box with this message
// (the previous results kept), or, with no message, a schedule of this many
// rows.
struct Outcome {
    QString message;
    int rows = defaultRows;
};

Outcome computed(int rows)
{
    return {QString(), rows};
}

Outcome failed(const QString& message)
{
    return {message, defaultRows};
}

const Outcome refused = failed(notNumeric);

struct HostileText {
    const char* name;
    QString text;
    std::array<Outcome, fields.size()> outcomes; // field by field, in the order above
};

QString withNul(const char* before, const char* after)
{
    return QString::fromLatin1(before) + QChar(0) + QString::fromLatin1(after);
}

// The one-time payment falls in March 2012, the seventh month of the
// schedule, and the yearly one in January, its fifth month: an extra that
// pays everything off ends the schedule there.
const QList<HostileText> hostileTexts = {
    // Still within the extended type, but no amount of a row can hold it.
    {"1e4932",
     "1e4932",
     {failed(overflow), failed(overflow), refused, computed(1), computed(5), computed(7),
      failed(amountZero), failed(amountZero), failed(overflow)}},
    {"-1e4932",
     "-1e4932",
     {failed(amountZero), failed(overflow), refused, failed(overflow), failed(overflow),
      failed(overflow), failed(overflow), failed(overflow), failed(overflow)}},
    // Below the smallest extended value but one: reads as next to nothing. A
    // loan of that size has a level payment of 0 and never ends.
    {"1e-4950",
     "1e-4950",
     {failed(neverPaysOff), computed(45), refused, computed(45), computed(45), computed(45),
      computed(45), computed(45), computed(45)}},
    // Past the thousandths a 64-bit integer can count, once multiplied.
    {"9.3e15",
     "9.3e15",
     {computed(45), failed(invalid), refused, computed(1), computed(5), computed(7),
      failed(amountZero), failed(amountZero), failed(invalid)}},
    // -1 as a term: the level payment is negative and the debt grows.
    {"$FFFFFFFF",
     "$FFFFFFFF",
     {refused, refused, failed(neverPaysOff), refused, refused, refused, refused, refused,
      refused}},
    {"2147483648",
     "2147483648",
     {computed(45), computed(1), refused, computed(1), computed(5), computed(7), failed(amountZero),
      failed(amountZero), computed(45)}},
    {"-0",
     "-0",
     {failed(amountZero), computed(45), failed(invalid), computed(45), computed(45), computed(45),
      computed(45), computed(45), computed(45)}},
    {"10000 nines",
     QString(10000, '9'),
     {refused, refused, refused, refused, refused, refused, refused, refused, refused}},
    // Reads as 1.
    {"10000 digits, leading zeros",
     QString(9999, '0') + '1',
     {computed(45), computed(45), computed(1), computed(45), computed(45), computed(45),
      computed(45), computed(45), computed(45)}},
    {"NUL inside",
     withNul("1", "2"),
     {refused, refused, refused, refused, refused, refused, refused, refused, refused}},
    // Characters of code 32 and less at the ends are stripped: reads as 12. A
    // loan of 12 pays 0.298 a month, short of the level 0.29845, and takes a
    // 46th month.
    {"NUL at the end",
     withNul("12", ""),
     {computed(46), computed(45), computed(12), computed(43), computed(45), computed(45),
      computed(45), computed(45), computed(45)}},
    {"control characters around",
     "\t\r\n12\x1b",
     {computed(46), computed(45), computed(12), computed(43), computed(45), computed(45),
      computed(45), computed(45), computed(45)}},
    {"control character inside",
     "1\a2",
     {refused, refused, refused, refused, refused, refused, refused, refused, refused}},
};

bool isFinite(const calc::ScheduleRow& row)
{
    return std::isfinite(row.payment) && std::isfinite(row.principalPaid) &&
           std::isfinite(row.interestPaid) && std::isfinite(row.totalInterest) &&
           std::isfinite(row.balance);
}

double monthStart(int year, int month)
{
    return calc::dateToSerial({year, month, 1});
}

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BoxRecorder> boxes;
    // Where "Excel Format" saves, and the workbooks handed to be opened.
    QTemporaryDir exportFolder;
    QStringList opened;
    std::unique_ptr<CalculatorWindow> form;

    void compute()
    {
        QTest::mouseClick(child<QPushButton>(*form, "computeButton"), Qt::LeftButton);
    }

    QLineEdit* edit(const QString& name) const { return input<QLineEdit>(*form, name); }

    // A schedule that reads sensibly: the grid shows the table, the first
    // payment falls a month after the start, every figure is a number and
    // the last row leaves nothing owed.
    void verifyConsistentSchedule(int rows)
    {
        QCOMPARE(form->schedule().recordCount(), rows);
        QCOMPARE(scheduleGrid(*form)->model()->rowCount(), rows);
        QCOMPARE(cell(*form, 0, 0), "09/2011");
        for (const calc::ScheduleRow& row : form->schedule().rows())
            QVERIFY2(isFinite(row), std::string(row.date.view()).c_str());
        QCOMPARE(form->schedule().rows().back().balance, 0.0);
        QCOMPARE(cell(*form, rows - 1, 5), "0");
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        boxes = std::make_unique<BoxRecorder>();
        opened.clear();
        window::WindowDependencies dependencies;
        dependencies.exportFolder = exportFolder.path();
        dependencies.openWorkbook = [this](const QString& path) {
            opened << path;
            return true;
        };
        form = std::make_unique<CalculatorWindow>(dependencies);
        child<QDateEdit>(*form, "startDatePicker")->setDate(QDate(2011, 8, 15));
        child<QDateEdit>(*form, "extraOnceDatePicker")->setDate(QDate(2012, 3, 15));
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup()
    {
        form.reset();
        boxes.reset();
    }

    void aHostileTextInAnyFieldEndsInAMessageOrASoundSchedule_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        for (const HostileText& hostile : hostileTexts)
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const QByteArray name = QByteArray(fields[i]) + ", " + hostile.name;
                addRow(name.constData(), QString::fromLatin1(fields[i]), hostile.text,
                       hostile.outcomes[i].message, hostile.outcomes[i].rows);
            }
    }
    void aHostileTextInAnyFieldEndsInAMessageOrASoundSchedule()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, rows);
        compute();
        QCOMPARE(form->schedule().recordCount(), defaultRows);
        const QList<QPointF> plotted = pointsOf(repaymentSeries(*form));

        edit(field)->setText(text);
        QCOMPARE(edit(field)->text(), text); // the edit keeps every character
        compute();

        if (message.isEmpty()) {
            QCOMPARE(boxes->messages, QStringList());
            verifyConsistentSchedule(rows);
            return;
        }
        QCOMPARE(boxes->messages, QStringList{message});
        QCOMPARE(form->schedule().recordCount(), defaultRows);
        QCOMPARE(scheduleGrid(*form)->model()->rowCount(), defaultRows);
        QCOMPARE(cell(*form, defaultRows - 1, 1), "248.696");
        QCOMPARE(summaryOf(*form), defaultSummary);
        QCOMPARE(pointsOf(repaymentSeries(*form)), plotted);
        if (message == notNumeric) {
            QCOMPARE(edit(field)->text(), "0");
            QCOMPARE(QApplication::focusWidget(), edit(field));
        } else {
            QCOMPARE(edit(field)->text(), text);
        }
    }

    // No interest, one unit a month from January 2027: 95,676 rows, the last
    // in December 9999, through the grid, the charts and the export.
    void theLongestWalkReachesGridChartsAndWorkbook()
    {
        child<QLineEdit>(*form, "loanAmountEdit")->setText("95676");
        child<QLineEdit>(*form, "interestRateEdit")->setText("0");
        child<QLineEdit>(*form, "termEdit")->setText("95676");
        child<QDateEdit>(*form, "startDatePicker")->setDate(QDate(2026, 12, 15));
        compute();
        QCOMPARE(boxes->messages, QStringList());

        constexpr int rows = 95676;
        QCOMPARE(scheduleGrid(*form)->model()->rowCount(), rows);
        QCOMPARE(cell(*form, 0, 0), "01/2027");
        QCOMPARE(cell(*form, rows - 1, 0), "12/9999");
        QCOMPARE(cell(*form, rows - 1, 1), "1");
        QCOMPARE(cell(*form, rows - 1, 4), "0");
        QCOMPARE(cell(*form, rows - 1, 5), "0");
        QCOMPARE(child<QLabel>(*form, "loanTermValue")->text(), "95,676 months to pay");

        // Every 9,567th row, the last of them row 95,670 (July 9999), then
        // the last row once more.
        const QList<QPointF> principal = pointsOf(principalSeries(*form));
        QCOMPARE(principal.size(), 12);
        QCOMPARE(principal.front(), QPointF(monthStart(2027, 1), 1));
        QCOMPARE(principal[10].x(), monthStart(9999, 7));
        QCOMPARE(principal.back().x(), monthStart(9999, 12));
        QCOMPARE(pointsOf(repaymentSeries(*form)).size(), 12);
        QCOMPARE(pointsOf(interestSeries(*form)).back().x(), monthStart(9999, 12));

        QTest::mouseClick(onPage<QPushButton>(*form, "schedulePage", "excelFormatButton"),
                          Qt::LeftButton);
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(opened.size(), 1);
        QVERIFY(QFileInfo(opened.first()).size() > 0);
        const auto damage = output::checkWorkbook(QFile::encodeName(opened.first()).toStdString());
        QVERIFY2(!damage, damage ? damage->c_str() : "");
        QCOMPARE(form->schedule().cursor(), rows - 1);
    }

    void twentyComparisonWindowsComputeAndCloseWhileTheFirstWorks()
    {
        constexpr int count = 20;
        for (int i = 0; i < count; ++i)
            QTest::mouseClick(child<QPushButton>(*form, "compareButton"), Qt::LeftButton);
        const auto& windows = form->comparisonWindows();
        QCOMPARE(windows.size(), std::size_t{count});
        for (int i = 0; i < count; ++i) {
            CalculatorWindow& comparison = *windows[static_cast<std::size_t>(i)];
            QVERIFY(comparison.isVisible());
            // Each window its own loan, to tell their tables apart.
            child<QLineEdit>(comparison, "termEdit")->setText(QString::number(12 + i));
            child<QDateEdit>(comparison, "startDatePicker")->setDate(QDate(2011, 8, 15));
            QTest::mouseClick(child<QPushButton>(comparison, "computeButton"), Qt::LeftButton);
        }
        for (int i = 0; i < count; ++i)
            QCOMPARE(windows[static_cast<std::size_t>(i)]->schedule().recordCount(), 12 + i);
        QCOMPARE(boxes->messages, QStringList());
        QVERIFY(form->schedule().isEmpty());

        QList<QPointer<CalculatorWindow>> closed;
        for (const auto& comparison : windows) {
            closed << comparison.get();
            QVERIFY(comparison->close());
        }
        QTRY_VERIFY(windows.empty());
        for (const auto& comparison : closed)
            QVERIFY(comparison.isNull());

        QVERIFY(form->isVisible());
        compute();
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(form->schedule().recordCount(), defaultRows);
        QCOMPARE(summaryOf(*form), defaultSummary);
        QTest::mouseClick(child<QPushButton>(*form, "compareButton"), Qt::LeftButton);
        QCOMPARE(windows.size(), std::size_t{1});
        QVERIFY(windows.back()->isVisible());
    }
};

QTEST_MAIN(HostileInputTest)
#include "HostileInputTest.moc"
