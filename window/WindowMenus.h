#pragma once

#include "DesktopOpener.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace window {

class LoanDocument;

// A calculator window's menu bar. An item that has a button in the window
// does what the button does, through the command the window gives for it.
// Tests find the items by their object names.
class WindowMenus {
    Q_DECLARE_TR_FUNCTIONS(window::WindowMenus)

public:
    // What the items run that the window does.
    struct Commands {
        std::function<void()> newWindow;
        std::function<void()> duplicateLoan;
        std::function<void()> compareDeals;
        std::function<void()> exportCsv;
        std::function<void()> exportWorkbook;
        std::function<void()> showReport;
        std::function<void()> designReport;
        std::function<void()> copySchedule;
        std::function<void()> compute;
        std::function<void()> openCompanyLink;
    };

    // The user guide is looked for in `manualFolder`: index.html, or
    // LANGUAGE/index.html in the window's language; `guideOpener` opens it.
    WindowMenus(QMainWindow& window, LoanDocument& loan, Commands commands, QString manualFolder,
                DesktopOpener guideOpener);

    // Where the program's user guide is: beside the programs in a build
    // folder, with the package's documents once installed.
    static QString shippedManualFolder();

private:
    void buildFileMenu();
    void buildEditMenu();
    void buildHelpMenu();
    void fillOpenRecent();
    void showAbout();
    void showKeyboardShortcuts();
    void openUserGuide();

    QMainWindow& window_;
    LoanDocument& loan_;
    Commands commands_;
    QString manualFolder_;
    DesktopOpener guideOpener_;
    QMenu* fileMenu_;
    QMenu* openRecent_;
    QMenu* editMenu_;
    QMenu* helpMenu_;
};

} // namespace window
