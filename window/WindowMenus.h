#pragma once

class QAction;
class QMenu;

namespace window {

class CalculatorWindow;

// The calculator window's menu bar. An item that has a button in the window
// presses that button, so that both always do the same.
class WindowMenus {
public:
    explicit WindowMenus(CalculatorWindow& window);

    QMenu* fileMenu;
    QAction* newWindow;
    QAction* openLoan;
    QMenu* openRecent;
    QAction* saveLoan;
    QAction* saveLoanAs;
    QAction* exportCsv;
    QAction* exportWorkbook;
    QAction* showReport;
    QAction* designReport;
    QAction* closeWindow;
    QAction* quit;

    QMenu* editMenu;
    QAction* copySchedule;
    QAction* compute;

    QMenu* helpMenu;
    QAction* about;
    QAction* keyboardShortcuts;

private:
    void buildFileMenu();
    void buildEditMenu();
    void buildHelpMenu();
    void fillOpenRecent();
    void showAbout();
    void showKeyboardShortcuts();

    CalculatorWindow& window_;
};

} // namespace window
