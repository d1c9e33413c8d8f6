#include "WindowMenus.h"

#include "AboutBox.h"
#include "CalculatorWindow.h"
#include "GridCopy.h"
#include "LoanDocument.h"
#include "RecentFiles.h"
#include "ShortcutsBox.h"
#include "sponsor/Settings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>

namespace window {

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& text,
                 const QList<QKeySequence>& keys = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
}

void pressOnTrigger(QAction* action, QPushButton* button)
{
    QObject::connect(action, &QAction::triggered, button, &QPushButton::click);
}

// Quitting closes the program's first window, which asks everything that
// must be asked before the program ends.
void quitProgram()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<CalculatorWindow*>(widget);
        if (window && window->isVisible() && window->testAttribute(Qt::WA_QuitOnClose)) {
            window->close();
            return;
        }
    }
}

// "&1 car.loan (/home/me/Loans)": the number is the item's key, an "&" in a
// name shows as itself, and a long folder is shortened in its middle.
QString recentItemText(int number, const QString& path, const QFontMetrics& metrics)
{
    const QFileInfo file(path);
    const QString folder =
        metrics.elidedText(QDir::toNativeSeparators(file.absolutePath()), Qt::ElideMiddle, 320);
    const auto literal = [](QString text) {
        return text.replace(QStringLiteral("&"), QStringLiteral("&&"));
    };
    return QStringLiteral("&%1 %2 (%3)").arg(number).arg(literal(file.fileName()), literal(folder));
}

} // namespace

WindowMenus::WindowMenus(CalculatorWindow& window) : window_(window)
{
    QMenuBar* bar = window.menuBar();
    // Menus use the desktop's menu font, not the window's small form font.
    bar->setFont(QApplication::font(bar));
    buildFileMenu();
    buildEditMenu();
    buildHelpMenu();
}

void WindowMenus::buildFileMenu()
{
    fileMenu = window_.menuBar()->addMenu(QStringLiteral("&File"));
    newWindow = addItem(fileMenu, "newWindowAction", QStringLiteral("&New Window"));
    pressOnTrigger(newWindow, window_.compareButton);
    fileMenu->addSeparator();
    openLoan =
        addItem(fileMenu, "openLoanAction", QStringLiteral("&Open Loan..."), {QKeySequence::Open});
    openRecent = fileMenu->addMenu(QStringLiteral("Open &Recent"));
    openRecent->setObjectName(QStringLiteral("openRecentMenu"));
    // The list is shared with the other windows and the next runs: read
    // each time it opens.
    QObject::connect(openRecent, &QMenu::aboutToShow, &window_, [this] { fillOpenRecent(); });
    saveLoan =
        addItem(fileMenu, "saveLoanAction", QStringLiteral("&Save Loan"), {QKeySequence::Save});
    saveLoanAs = addItem(fileMenu, "saveLoanAsAction", QStringLiteral("Save Loan &As..."),
                         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    QObject::connect(openLoan, &QAction::triggered, &window_,
                     [this] { window_.loanDocument().open(); });
    QObject::connect(saveLoan, &QAction::triggered, &window_,
                     [this] { window_.loanDocument().save(); });
    QObject::connect(saveLoanAs, &QAction::triggered, &window_,
                     [this] { window_.loanDocument().saveAs(); });
    fileMenu->addSeparator();
    exportCsv = addItem(fileMenu, "exportCsvAction", QStringLiteral("&Export Schedule as CSV..."));
    exportWorkbook = addItem(fileMenu, "exportWorkbookAction", QStringLiteral("Export &Workbook"));
    pressOnTrigger(exportWorkbook, window_.excelFormatButton);
    QObject::connect(exportCsv, &QAction::triggered, &window_,
                     &CalculatorWindow::exportScheduleCsv);
    fileMenu->addSeparator();
    showReport = addItem(fileMenu, "showReportAction", QStringLiteral("Show &Report"),
                         {QKeySequence(Qt::CTRL | Qt::Key_P)});
    pressOnTrigger(showReport, window_.showReportButton);
    designReport = addItem(fileMenu, "designReportAction", QStringLiteral("&Design Report"));
    pressOnTrigger(designReport, window_.designReportButton);
    fileMenu->addSeparator();
    closeWindow = addItem(fileMenu, "closeWindowAction", QStringLiteral("&Close Window"),
                          {QKeySequence(Qt::CTRL | Qt::Key_W)});
    QObject::connect(closeWindow, &QAction::triggered, &window_, &QWidget::close);
    quit = addItem(fileMenu, "quitAction", QStringLiteral("&Quit"),
                   {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    QObject::connect(quit, &QAction::triggered, &window_, quitProgram);
}

void WindowMenus::buildEditMenu()
{
    editMenu = window_.menuBar()->addMenu(QStringLiteral("&Edit"));
    copySchedule = addItem(editMenu, "copyScheduleAction", QStringLiteral("&Copy Schedule"));
    compute = addItem(editMenu, "computeAction", QStringLiteral("C&ompute"),
                      {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_Return),
                       QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    pressOnTrigger(compute, window_.computeButton);
    QObject::connect(copySchedule, &QAction::triggered, &window_,
                     [this] { GridCopy::copyEveryRow(*window_.scheduleGrid->model()); });
}

void WindowMenus::buildHelpMenu()
{
    helpMenu = window_.menuBar()->addMenu(QStringLiteral("&Help"));
    about = addItem(helpMenu, "aboutAction", QStringLiteral("&About Calvorin"));
    QObject::connect(about, &QAction::triggered, &window_, [this] { showAbout(); });
    keyboardShortcuts =
        addItem(helpMenu, "keyboardShortcutsAction", QStringLiteral("&Keyboard Shortcuts"));
    QObject::connect(keyboardShortcuts, &QAction::triggered, &window_,
                     [this] { showKeyboardShortcuts(); });
}

void WindowMenus::fillOpenRecent()
{
    openRecent->clear();
    RecentFiles recent(window_.loanDocument().recentFilesSettings);
    const QStringList files = recent.files();
    int number = 0;
    for (const QString& path : files) {
        QAction* item =
            openRecent->addAction(recentItemText(++number, path, openRecent->fontMetrics()));
        QObject::connect(item, &QAction::triggered, &window_,
                         [this, path] { window_.loanDocument().openRecent(path); });
    }
    if (files.isEmpty())
        openRecent->addAction(QStringLiteral("No Recent Loans"))->setEnabled(false);
    openRecent->addSeparator();
    QAction* clear = openRecent->addAction(QStringLiteral("&Clear Recent Loans"));
    clear->setObjectName(QStringLiteral("clearRecentAction"));
    clear->setEnabled(!files.isEmpty());
    QObject::connect(clear, &QAction::triggered, &window_,
                     [this] { RecentFiles(window_.loanDocument().recentFilesSettings).clear(); });
}

void WindowMenus::showAbout()
{
    auto* box = new AboutBox(&window_, sponsor::Settings::process().CompanyCaption,
                             [this] { window_.openCompanyLink(); });
    box->open();
}

void WindowMenus::showKeyboardShortcuts()
{
    QList<ShortcutsBox::Entry> entries;
    for (QMenu* menu : {fileMenu, editMenu, helpMenu})
        for (QAction* action : menu->actions())
            if (!action->shortcuts().isEmpty())
                entries.append({action->shortcuts(), action->text()});
    entries.append({{QKeySequence(QKeySequence::Copy)},
                    QStringLiteral("Copy the selected rows of the schedule")});
    entries.append({{QKeySequence(Qt::CTRL | Qt::Key_Delete)},
                    QStringLiteral("Delete the selected row of the schedule")});
    auto* box = new ShortcutsBox(&window_, entries);
    box->open();
}

} // namespace window
