#include "BoxRecorder.h"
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

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        boxes = std::make_unique<BoxRecorder>();
        folder = std::make_unique<QTemporaryDir>();
        form = std::make_unique<CalculatorWindow>();
        form->exportFolder = folder->path();
        opened.clear();
        form->openWorkbook = [this](const QString& path) {
            opened << path;
            return true;
        };
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup()
    {
        form.reset();
        boxes.reset();
    }

    void withNoRowsItRefuses()
    {
        QTest::mouseClick(form->excelFormatButton, Qt::LeftButton);
        QCOMPARE(boxes->messages, QStringList{"ADVISORY : No records to process"});
        QVERIFY(opened.isEmpty());
        QVERIFY(QDir(folder->path()).isEmpty());
    }

    void itSavesOpensAndLeavesTheLastRowSelected()
    {
        QTest::mouseClick(form->computeButton, Qt::LeftButton);
        QTest::mouseClick(form->excelFormatButton, Qt::LeftButton);
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().startsWith(folder->path()));
        QVERIFY(QFile::exists(opened.first()));
        QCOMPARE(form->scheduleTable.cursor(), 44);
        QTRY_COMPARE(form->scheduleGrid->currentIndex().row(), 44);
    }

    void whenNothingOpensItSaysWhereTheWorkbookIs()
    {
        form->openWorkbook = [](const QString&) { return false; };
        QTest::mouseClick(form->computeButton, Qt::LeftButton);
        QTest::mouseClick(form->excelFormatButton, Qt::LeftButton);
        QCOMPARE(boxes->messages.size(), 1);
        QVERIFY2(boxes->messages.first().contains(folder->path()),
                 qPrintable(boxes->messages.first()));
    }
};

QTEST_MAIN(ExcelFormatTest)
#include "ExcelFormatTest.moc"
