#include "WindowMenus.h"

#include "AboutBox.h"
#include "CalculatorWindow.h"
#include "ShortcutsBox.h"
#include "sponsor/Settings.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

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

// Items whose work is not there yet stay greyed out until it is.
QAction* addLaterItem(QMenu* menu, const char* name, const QString& text,
                      const QList<QKeySequence>& keys = {})
{
    QAction* action = addItem(menu, name, text, keys);
    action->setEnabled(false);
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
    openLoan = addLaterItem(fileMenu, "openLoanAction", QStringLiteral("&Open Loan..."),
                            {QKeySequence::Open});
    openRecent = fileMenu->addMenu(QStringLiteral("Open &Recent"));
    openRecent->setObjectName(QStringLiteral("openRecentMenu"));
    openRecent->setEnabled(false);
    saveLoan = addLaterItem(fileMenu, "saveLoanAction", QStringLiteral("&Save Loan"),
                            {QKeySequence::Save});
    saveLoanAs = addLaterItem(fileMenu, "saveLoanAsAction", QStringLiteral("Save Loan &As..."),
                              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    fileMenu->addSeparator();
    exportCsv =
        addLaterItem(fileMenu, "exportCsvAction", QStringLiteral("&Export Schedule as CSV..."));
    exportWorkbook = addItem(fileMenu, "exportWorkbookAction", QStringLiteral("Export &Workbook"));
    pressOnTrigger(exportWorkbook, window_.excelFormatButton);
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
    copySchedule = addLaterItem(editMenu, "copyScheduleAction", QStringLiteral("&Copy Schedule"));
    compute = addItem(editMenu, "computeAction", QStringLiteral("C&ompute"),
                      {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_Return),
                       QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    pressOnTrigger(compute, window_.computeButton);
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
    entries.append({{QKeySequence(Qt::CTRL | Qt::Key_Delete)},
                    QStringLiteral("Delete the selected row of the schedule")});
    auto* box = new ShortcutsBox(&window_, entries);
    box->open();
}

} // namespace window
