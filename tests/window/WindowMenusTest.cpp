#include "window/WindowMenus.h"

#include "BoxRecorder.h"
#include "DataRows.h"
#include "FormSteps.h"
#include "translations/Translators.h"
#include "window/AboutBox.h"
#include "window/CalculatorWindow.h"
#include "window/ProgramIcon.h"
#include "window/ShortcutsBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using window::CalculatorWindow;

namespace {

QStringList labelTexts(const QWidget* box)
{
    QStringList texts;
    for (const QLabel* label : box->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// The user guide as the build lays it out beside the programs.
const QString builtManual = QStringLiteral(CALVORIN_BIN_DIR "/manual");

} // namespace

// Stands in for the desktop's opener: a script that keeps the path it is
// given and exits with the status asked for, as xdg-open does when no
// program of the desktop opens the file.
class FakeOpener {
public:
    explicit FakeOpener(int status)
    {
        QFile script(program());
        if (!script.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(program()));
        script.write(QStringLiteral("#!/bin/sh\nprintf %s \"$1\" > '%1'\nexit %2\n")
                         .arg(notePath())
                         .arg(status)
                         .toLocal8Bit());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString program() const { return folder.filePath(QStringLiteral("opener")); }

    // The path the opener was given, once `window` has seen it end.
    QString opened(const QWidget& window) const
    {
        for (QProcess* running : window.findChildren<QProcess*>())
            running->waitForFinished();
        QFile note(notePath());
        return note.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(note.readAll()) : QString();
    }

private:
    QString notePath() const { return folder.filePath(QStringLiteral("opened")); }

    QTemporaryDir folder;
};

class WindowMenusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BoxRecorder> boxes;
    std::unique_ptr<FakeOpener> opener;
    std::unique_ptr<CalculatorWindow> form;
    // The addresses the company link handed to the desktop.
    QList<QUrl> openedLinks;
    // How many reports were shown.
    int previews = 0;

    QAction* action(const QString& name) const { return child<QAction>(*form, name); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        boxes = std::make_unique<BoxRecorder>();
        openedLinks.clear();
        window::WindowDependencies dependencies;
        dependencies.companyLink = sponsor::CompanyLink([this](const QUrl& url) {
            openedLinks << url;
            return true;
        });
        // A report shows no modal preview here.
        previews = 0;
        dependencies.previewReport = [this](const output::FilledReport&, QWidget*) { ++previews; };
        dependencies.manualFolder = builtManual;
        opener = std::make_unique<FakeOpener>(0);
        dependencies.desktopOpener = window::DesktopOpener(opener->program());
        form = std::make_unique<CalculatorWindow>(dependencies);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup()
    {
        form.reset();
        opener.reset();
        boxes.reset();
    }

    void theMenuBarSitsAboveAnUnchangedClientArea()
    {
        const int bar = form->menuBar()->height();
        QVERIFY(bar > 0);
        QCOMPARE(form->size(), QSize(517, 533 + bar));
        // Seen from the window: the client area lies in a scroll area.
        const auto* clientArea = child<QWidget>(*form, "clientArea");
        const QRect placed(clientArea->mapTo(form.get(), QPoint(0, 0)), clientArea->size());
        QCOMPARE(placed, QRect(0, bar, 517, 533));
        QVERIFY(form->menuBar()->geometry().bottom() < placed.y());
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
        // The grid's page is built the first time it shows, and so are the
        // pages behind Additional Payments.
        const auto* widget = parent == "schedulePanel" ? onPage(*form, "schedulePage", control)
                                                       : input(*form, control);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), place);
    }

    void theFooterKeepsItsPlace()
    {
        const auto* clientArea = child(*form, "clientArea");
        const auto* credit = child<QLabel>(*form, "sponsorCreditLabel");
        const auto* link = child<QLabel>(*form, "companyLinkLabel");
        QCOMPARE(credit->parentWidget(), clientArea);
        QCOMPARE(credit->pos(), QPoint(8, 518));
        QCOMPARE(link->pos(), QPoint(186, 518));
        QVERIFY(clientArea->rect().contains(link->geometry()));
    }

    // An item with a button runs what the button runs: used in turn, each
    // does it once more (a window opened, a computation, a report or a
    // message shown).
    void anItemRunsWhatItsButtonRuns_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("button");
        addRow("New Window", "newWindowAction", "compareButton");
        addRow("Export Workbook", "exportWorkbookAction", "excelFormatButton");
        addRow("Show Report", "showReportAction", "showReportButton");
        addRow("Compute", "computeAction", "computeButton");
    }
    void anItemRunsWhatItsButtonRuns()
    {
        QFETCH(QString, item);
        QFETCH(QString, button);
        QSignalSpy computations(form.get(), &CalculatorWindow::computed);
        const auto done = [&] {
            return int(form->comparisonWindows().size()) + computations.size() +
                   int(boxes->messages.size()) + previews;
        };
        action(item)->trigger();
        QCOMPARE(done(), 1);
        onPage<QPushButton>(*form, "schedulePage", button)->click();
        QCOMPARE(done(), 2);
    }

    // The button's page has not shown yet: the item runs all the same.
    void anItemRunsWhileItsButtonsPageIsNotBuilt()
    {
        QVERIFY(!form->findChild<QPushButton*>("excelFormatButton"));
        action("exportWorkbookAction")->trigger();
        QCOMPARE(boxes->messages, QStringList{"ADVISORY : No records to process"});
    }

    void newWindowOpensAComparisonWindowAndComputeComputes()
    {
        child<QAction>(*form, "newWindowAction")->trigger();
        QCOMPARE(form->comparisonWindows().size(), 1u);
        child<QAction>(*form, "computeAction")->trigger();
        QCOMPARE(form->schedule().recordCount(), 45);
        QCOMPARE(form->comparisonWindows().front()->schedule().recordCount(), 0);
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
        auto* widget = input(*form, field);
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(form->schedule().recordCount(), 45);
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
        QTest::keyClick(child<QLineEdit>(*form, "loanAmountEdit"), Qt::Key_P, Qt::ControlModifier);
        // Shown once: the report, or what stops it.
        QCOMPARE(int(boxes->messages.size()) + previews, 1);
    }

    void ctrlWClosesAComparisonWindowOnly()
    {
        child<QAction>(*form, "newWindowAction")->trigger();
        CalculatorWindow& comparison = *form->comparisonWindows().front();
        QVERIFY(QTest::qWaitForWindowExposed(&comparison));
        child<QAction>(comparison, "closeWindowAction")->trigger();
        QVERIFY(comparison.isHidden());
        QVERIFY(form->isVisible());
    }

    // The menu bar taking the keyboard is no move to another control: a
    // term being typed is not checked yet.
    void openingTheMenusFromTheKeyboardLeavesTheTermUnchecked()
    {
        auto* term = child<QLineEdit>(*form, "termEdit");
        term->setFocus();
        QTRY_VERIFY(term->hasFocus());
        term->setText("12.5");
        QTest::keyClick(term, Qt::Key_Alt);
        QTRY_VERIFY(form->menuBar()->hasFocus());
        QTest::keyClick(form->menuBar(), Qt::Key_Escape);
        QTRY_VERIFY(term->hasFocus());
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(term->text(), "12.5");
    }

    void aboutNamesTheVersionAndTheConfiguredLink()
    {
        sponsor::Settings::process().CompanyCaption = "<b>Acme</b> & Sons";
        sponsor::Settings::process().CompanyUrl = "https://acme.example/";
        child<QAction>(*form, "aboutAction")->trigger();
        auto* box = form->findChild<window::AboutBox*>();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->versionLabel->text(), "Calvorin " CALVORIN_PROJECT_VERSION);
        // Shown as text, not as markup.
        QVERIFY(box->companyLinkLabel->text().contains("&lt;b&gt;Acme&lt;/b&gt; &amp; Sons"));
        emit box->companyLinkLabel->linkActivated("company");
        QCOMPARE(openedLinks, QList<QUrl>{QUrl("https://acme.example/")});
        box->close();
        QTRY_VERIFY(!form->findChild<window::AboutBox*>());
        sponsor::Settings::process() = {};
    }

    void aboutShowsTheProgramsIcon()
    {
        QApplication::setWindowIcon(window::programIcon());
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
        child<QAction>(*form, "aboutAction")->trigger();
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
        child<QAction>(*form, "keyboardShortcutsAction")->trigger();
        auto* box = form->findChild<window::ShortcutsBox*>();
        QVERIFY(box);
        const QStringList texts = labelTexts(box);
        for (const char* expected :
             {"Ctrl+O", "Open Loan", "Ctrl+Shift+S", "Save Loan As", "F5, Ctrl+Return, Ctrl+Enter",
              "Compute", "Ctrl+Q", "Quit", "F1", "User Guide", "Ctrl+Del",
              "Delete the selected row of the schedule"})
            QVERIFY2(texts.contains(expected), qPrintable(expected));
        box->close();
    }

    // The guide in the window's language opens in the desktop's browser, as
    // a file, from the menu or with F1.
    void theUserGuideOpensInTheWindowsLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("htmlLanguage");
        addRow("English", QStringList{"en-US"}, false, "index.html", "en");
        addRow("Spanish", QStringList{"es-ES", "es"}, false, "es/index.html", "es");
        addRow("Mexican Spanish, F1", QStringList{"es-MX"}, true, "es/index.html", "es");
        addRow("German, untranslated", QStringList{"de-DE"}, true, "index.html", "en");
    }
    void theUserGuideOpensInTheWindowsLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(bool, byKey);
        QFETCH(QString, page);
        QFETCH(QString, htmlLanguage);
        translations::Translators translators(languages,
                                              QStringLiteral(CALVORIN_BIN_DIR "/translations"),
                                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        translators.install();
        QVERIFY(action("userGuideAction")->shortcuts().contains(QKeySequence(Qt::Key_F1)));
        if (byKey)
            QTest::keyClick(child<QLineEdit>(*form, "loanAmountEdit"), Qt::Key_F1);
        else
            action("userGuideAction")->trigger();
        const QString opened = opener->opened(*form);
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(QFileInfo(opened).canonicalFilePath(),
                 QFileInfo(builtManual + u'/' + page).canonicalFilePath());
        QFile file(opened);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<html lang=\"" + htmlLanguage.toLatin1() + '"'));
    }

    // A copy without its guide (a package installed without documents)
    // says so and where it looked, rather than doing nothing.
    void aMissingUserGuideIsSaidToBeMissing()
    {
        QTemporaryDir empty;
        window::WindowDependencies dependencies;
        dependencies.manualFolder = empty.path() + QStringLiteral("/manual");
        dependencies.desktopOpener = window::DesktopOpener(opener->program());
        CalculatorWindow window(dependencies);
        child<QAction>(window, "userGuideAction")->trigger();
        QCOMPARE(opener->opened(window), QString());
        QCOMPARE(boxes->messages.size(), 1);
        QVERIFY(boxes->messages.front().startsWith("The user guide cannot be found"));
        QVERIFY(boxes->messages.front().contains(dependencies.manualFolder));
    }

    // An opener that exits with an error (a desktop without a browser), or
    // none at all, leaves the user told where the guide is and that any web
    // browser opens it.
    void aGuideTheDesktopCannotOpenIsSaidWhereItIs_data()
    {
        QTest::addColumn<bool>("openerPresent");
        addRow("opener fails", true);
        addRow("no opener", false);
    }
    void aGuideTheDesktopCannotOpenIsSaidWhereItIs()
    {
        QFETCH(bool, openerPresent);
        FakeOpener failing(3);
        QTemporaryDir noOpener;
        window::WindowDependencies dependencies;
        dependencies.manualFolder = builtManual;
        dependencies.desktopOpener = window::DesktopOpener(
            openerPresent ? failing.program() : noOpener.filePath(QStringLiteral("xdg-open")));
        CalculatorWindow window(dependencies);
        child<QAction>(window, "userGuideAction")->trigger();
        QCOMPARE(QFileInfo(failing.opened(window)).isFile(), openerPresent);
        QCOMPARE(boxes->messages.size(), 1);
        const QString message = boxes->messages.front();
        QVERIFY2(message.contains(QDir::toNativeSeparators(builtManual + "/index.html")),
                 qPrintable(message));
        QVERIFY2(message.contains("opens in any web browser"), qPrintable(message));
    }

    // Runs the application's event loop, so it comes last.
    void quitFromAComparisonWindowEndsTheProgram()
    {
        child<QAction>(*form, "newWindowAction")->trigger();
        CalculatorWindow& comparison = *form->comparisonWindows().front();
        bool stillRunning = false;
        QTimer::singleShot(0, &comparison,
                           [&comparison] { child<QAction>(comparison, "quitAction")->trigger(); });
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
