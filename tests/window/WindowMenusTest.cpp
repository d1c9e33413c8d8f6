#include "window/WindowMenus.h"

#include "BoxRecorder.h"
#include "DataRows.h"
#include "window/AboutBox.h"
#include "window/CalculatorWindow.h"
#include "window/ProgramIcon.h"
#include "window/ShortcutsBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

using window::CalculatorWindow;

namespace {

QStringList labelTexts(const QWidget* box)
{
    QStringList texts;
    for (const QLabel* label : box->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

class WindowMenusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BoxRecorder> boxes;
    std::unique_ptr<CalculatorWindow> form;

    QAction* action(const QString& name) const { return form->findChild<QAction*>(name); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        boxes = std::make_unique<BoxRecorder>();
        form = std::make_unique<CalculatorWindow>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup()
    {
        form.reset();
        boxes.reset();
    }

    void theMenuBarSitsAboveAnUnchangedClientArea()
    {
        const int bar = form->menuBar()->height();
        QVERIFY(bar > 0);
        QCOMPARE(form->size(), QSize(517, 533 + bar));
        QCOMPARE(form->clientArea->geometry(), QRect(0, bar, 517, 533));
        QVERIFY(form->menuBar()->geometry().bottom() < form->clientArea->y());
    }

    void everyControlKeepsItsPlaceInItsParent_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        addRow("input tabs", "inputTabs", "clientArea", QRect(8, 8, 505, 171));
        addRow("sponsor panel", "sponsorPanel", "clientArea", QRect(8, 180, 505, 57));
        addRow("Compute", "computeButton", "clientArea", QRect(8, 240, 393, 33));
        addRow("Compare Loan", "compareButton", "clientArea", QRect(408, 240, 105, 33));
        addRow("result tabs", "resultTabs", "clientArea", QRect(8, 280, 505, 233));
        addRow("loan amount", "loanAmountEdit", "mainPage", QRect(82, 24, 121, 21));
        addRow("extras tabs", "extrasTabs", "mainPage", QRect(224, 8, 272, 132));
        addRow("sales tax", "salesTaxEdit", "miscellaneousPage", QRect(106, 57, 70, 21));
        addRow("grid", "scheduleGrid", "schedulePanel", QRect(0, 3, 489, 161));
        addRow("Design Report", "designReportButton", "schedulePanel", QRect(400, 167, 91, 25));
    }
    void everyControlKeepsItsPlaceInItsParent()
    {
        QFETCH(QString, control);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        const auto* widget = form->findChild<QWidget*>(control);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), place);
    }

    void theFooterKeepsItsPlace()
    {
        QCOMPARE(form->sponsorCreditLabel->parentWidget(), form->clientArea);
        QCOMPARE(form->sponsorCreditLabel->pos(), QPoint(8, 518));
        QCOMPARE(form->companyLinkLabel->pos(), QPoint(186, 518));
        QVERIFY(form->clientArea->rect().contains(form->companyLinkLabel->geometry()));
    }

    void anItemWithAButtonPressesIt_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("button");
        addRow("New Window", "newWindowAction", "compareButton");
        addRow("Export Workbook", "exportWorkbookAction", "excelFormatButton");
        addRow("Show Report", "showReportAction", "showReportButton");
        addRow("Design Report", "designReportAction", "designReportButton");
        addRow("Compute", "computeAction", "computeButton");
    }
    void anItemWithAButtonPressesIt()
    {
        QFETCH(QString, item);
        QFETCH(QString, button);
        auto* pressed = form->findChild<QPushButton*>(button);
        // Nothing must really open: the button's own work is tested elsewhere.
        pressed->disconnect();
        QSignalSpy clicks(pressed, &QPushButton::clicked);
        action(item)->trigger();
        QCOMPARE(clicks.size(), 1);
    }

    void newWindowOpensAComparisonWindowAndComputeComputes()
    {
        form->menus().newWindow->trigger();
        QCOMPARE(form->comparisonWindows().size(), 1u);
        form->menus().compute->trigger();
        QCOMPARE(form->scheduleTable.recordCount(), 45);
        QCOMPARE(form->comparisonWindows().front()->scheduleTable.recordCount(), 0);
    }

    void computeKeysWorkFromAnyField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        addRow("F5 in the loan amount", "loanAmountEdit", int(Qt::Key_F5), int(Qt::NoModifier));
        addRow("Ctrl+Return in the rate", "interestRateEdit", int(Qt::Key_Return),
               int(Qt::ControlModifier));
        addRow("Ctrl+Enter in the term", "termEdit", int(Qt::Key_Enter),
               int(Qt::ControlModifier | Qt::KeypadModifier));
        addRow("F5 on the result tabs", "resultTabs", int(Qt::Key_F5), int(Qt::NoModifier));
    }
    void computeKeysWorkFromAnyField()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto* widget = form->findChild<QWidget*>(field);
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(form->scheduleTable.recordCount(), 45);
    }

    void itemShortcuts_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("keys");
        addRow("Open Loan", "openLoanAction", QKeySequence(Qt::CTRL | Qt::Key_O));
        addRow("Save Loan", "saveLoanAction", QKeySequence(Qt::CTRL | Qt::Key_S));
        addRow("Save Loan As", "saveLoanAsAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        addRow("Show Report", "showReportAction", QKeySequence(Qt::CTRL | Qt::Key_P));
        addRow("Close Window", "closeWindowAction", QKeySequence(Qt::CTRL | Qt::Key_W));
        addRow("Quit", "quitAction", QKeySequence(Qt::CTRL | Qt::Key_Q));
        addRow("Compute", "computeAction", QKeySequence(Qt::Key_F5));
    }
    void itemShortcuts()
    {
        QFETCH(QString, item);
        QFETCH(QKeySequence, keys);
        QVERIFY(action(item)->shortcuts().contains(keys));
    }

    void ctrlPShowsTheReportFromTheKeyboard()
    {
        form->previewReport = [](const output::FilledReport&, QWidget*) {};
        QSignalSpy clicks(form->showReportButton, &QPushButton::clicked);
        QTest::keyClick(form->loanAmountEdit, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(clicks.size(), 1);
    }

    void ctrlWClosesAComparisonWindowOnly()
    {
        form->menus().newWindow->trigger();
        CalculatorWindow& comparison = *form->comparisonWindows().front();
        QVERIFY(QTest::qWaitForWindowExposed(&comparison));
        comparison.menus().closeWindow->trigger();
        QVERIFY(comparison.isHidden());
        QVERIFY(form->isVisible());
    }

    // The menu bar taking the keyboard is no move to another control: a
    // term being typed is not checked yet.
    void openingTheMenusFromTheKeyboardLeavesTheTermUnchecked()
    {
        form->termEdit->setFocus();
        QTRY_VERIFY(form->termEdit->hasFocus());
        form->termEdit->setText("12.5");
        QTest::keyClick(form->termEdit, Qt::Key_Alt);
        QTRY_VERIFY(form->menuBar()->hasFocus());
        QTest::keyClick(form->menuBar(), Qt::Key_Escape);
        QTRY_VERIFY(form->termEdit->hasFocus());
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(form->termEdit->text(), "12.5");
    }

    void aboutNamesTheVersionAndTheConfiguredLink()
    {
        sponsor::Settings::process().CompanyCaption = "<b>Acme</b> & Sons";
        sponsor::Settings::process().CompanyUrl = "https://acme.example/";
        QList<QUrl> opened;
        form->companyLink = sponsor::CompanyLink([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        form->menus().about->trigger();
        auto* box = form->findChild<window::AboutBox*>();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->versionLabel->text(), "Calvorin " CALVORIN_PROJECT_VERSION);
        // Shown as text, not as markup.
        QVERIFY(box->companyLinkLabel->text().contains("&lt;b&gt;Acme&lt;/b&gt; &amp; Sons"));
        emit box->companyLinkLabel->linkActivated("company");
        QCOMPARE(opened, QList<QUrl>{QUrl("https://acme.example/")});
        box->close();
        QTRY_VERIFY(!form->findChild<window::AboutBox*>());
        sponsor::Settings::process() = {};
    }

    void aboutShowsTheProgramsIcon()
    {
        QApplication::setWindowIcon(window::programIcon());
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
        form->menus().about->trigger();
        auto* box = form->findChild<window::AboutBox*>();
        QVERIFY(box);
        const QList<QLabel*> pictures = box->findChildren<QLabel*>();
        QVERIFY(std::any_of(pictures.begin(), pictures.end(), [](const QLabel* label) {
            return label->pixmap().size() == QSize(64, 64);
        }));
        box->close();
        QApplication::setWindowIcon({});
    }

    void keyboardShortcutsListsTheMenusKeysAndTheGrids()
    {
        form->menus().keyboardShortcuts->trigger();
        auto* box = form->findChild<window::ShortcutsBox*>();
        QVERIFY(box);
        const QStringList texts = labelTexts(box);
        for (const char* expected :
             {"Ctrl+O", "Open Loan", "Ctrl+Shift+S", "Save Loan As", "F5, Ctrl+Return, Ctrl+Enter",
              "Compute", "Ctrl+Q", "Quit", "Ctrl+Del", "Delete the selected row of the schedule"})
            QVERIFY2(texts.contains(expected), qPrintable(expected));
        box->close();
    }

    // Runs the application's event loop, so it comes last.
    void quitFromAComparisonWindowEndsTheProgram()
    {
        form->menus().newWindow->trigger();
        CalculatorWindow& comparison = *form->comparisonWindows().front();
        bool stillRunning = false;
        QTimer::singleShot(0, &comparison, [&comparison] { comparison.menus().quit->trigger(); });
        QTimer::singleShot(5000, qApp, [&stillRunning] {
            stillRunning = true;
            QApplication::quit();
        });
        QApplication::exec();
        QVERIFY(!stillRunning);
        QVERIFY(form->isHidden());
    }
};

QTEST_MAIN(WindowMenusTest)
#include "WindowMenusTest.moc"
