/*
 * Checks the schedule page's "Excel Format" button on a CalculatorWindow built with injected
 * dependencies. One is an export folder in a fresh temporary directory; the other is an
 * openWorkbook callback that records each path and returns `opens`. init rebuilds the box
 * recorder, the folder and the window before every test and waits until the window is active. The
 * tests cover three cases: the refusal when no schedule exists, the saved and opened workbook with
 * the last row selected, and the message giving the folder when opening fails.
 */
#include "BoxRecorder.h"
#include "FormReadings.h"
#include "window/CalculatorWindow.h"

#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using window::CalculatorWindow;

// "Excel Format" from the window: the workbook lands in the export folder, is
// handed to the opener, and the grid ends on the last row.
class ExcelFormatTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BoxRecorder> boxes;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<CalculatorWindow> form;
    QStringList opened;
    // What the user's spreadsheet application does with a workbook.
    bool opens = true;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        boxes = std::make_unique<BoxRecorder>();
        folder = std::make_unique<QTemporaryDir>();
        opened.clear();
        opens = true;
        window::WindowDependencies dependencies;
        dependencies.exportFolder = folder->path();
        // Stands in for the spreadsheet application: it records each path handed over and answers
        // whether the opening succeeded.
        dependencies.openWorkbook = [this](const QString& path) {
            opened << path;
            return opens;
        };
        form = std::make_unique<CalculatorWindow>(dependencies);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup()
    {
        // The window is destroyed while the box recorder still exists.
        form.reset();
        boxes.reset();
    }

    void withNoRowsItRefuses()
    {
        QTest::mouseClick(onPage<QPushButton>(*form, "schedulePage", "excelFormatButton"),
                          Qt::LeftButton);
        QCOMPARE(boxes->messages, QStringList{"ADVISORY : No records to process"});
        QVERIFY(opened.isEmpty());
        // The refusal writes nothing into the export folder.
        QVERIFY(QDir(folder->path()).isEmpty());
    }

    void itSavesOpensAndLeavesTheLastRowSelected()
    {
        QTest::mouseClick(child<QPushButton>(*form, "computeButton"), Qt::LeftButton);
        QTest::mouseClick(onPage<QPushButton>(*form, "schedulePage", "excelFormatButton"),
                          Qt::LeftButton);
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().startsWith(folder->path()));
        QVERIFY(QFile::exists(opened.first()));
        // The schedule's cursor and the grid's current row must agree. The grid may follow later,
        // so its row is polled.
        QCOMPARE(form->schedule().cursor(), 44);
        QTRY_COMPARE(scheduleGrid(*form)->currentIndex().row(), 44);
    }

    void whenNothingOpensItSaysWhereTheWorkbookIs()
    {
        opens = false;
        QTest::mouseClick(child<QPushButton>(*form, "computeButton"), Qt::LeftButton);
        QTest::mouseClick(onPage<QPushButton>(*form, "schedulePage", "excelFormatButton"),
                          Qt::LeftButton);
        QCOMPARE(boxes->messages.size(), 1);
        // The message must give the export folder's path.
        QVERIFY2(boxes->messages.first().contains(folder->path()),
                 qPrintable(boxes->messages.first()));
    }
};

QTEST_MAIN(ExcelFormatTest)
#include "ExcelFormatTest.moc"
