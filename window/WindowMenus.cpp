#include "WindowMenus.h"

#include "AboutBox.h"
#include "CalculatorWindow.h"
#include "LoanDocument.h"
#include "ModalBoxes.h"
#include "RecentFiles.h"
#include "ShortcutsBox.h"
#include "shipped/ShippedFiles.h"
#include "sponsor/Settings.h"
#include "translations/Translators.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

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

void runOnTrigger(QAction* action, QObject* context, const std::function<void()>& command)
{
    QObject::connect(action, &QAction::triggered, context, command);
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

// The user guide in the window's language ("es_MX" falls back on "es"), else
// the English one; empty when the folder holds neither.
QString userGuidePage(const QDir& folder)
{
    const QString language = translations::Translators::languageInForce();
    QStringList pages;
    if (!language.isEmpty())
        pages << language + QStringLiteral("/index.html")
              << language.section(u'_', 0, 0) + QStringLiteral("/index.html");
    pages << QStringLiteral("index.html");
    for (const QString& page : pages)
        if (QFileInfo(folder.filePath(page)).isFile())
            return folder.filePath(page);
    return {};
}

} // namespace

QString WindowMenus::shippedManualFolder()
{
    return QFile::decodeName(shipped::ShippedFiles::running().manualFolder().c_str());
}

WindowMenus::WindowMenus(QMainWindow& window, LoanDocument& loan, Commands commands,
                         QString manualFolder, DesktopOpener guideOpener)
    : window_(window), loan_(loan), commands_(std::move(commands)),
      manualFolder_(std::move(manualFolder)), guideOpener_(std::move(guideOpener))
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
    fileMenu_ = window_.menuBar()->addMenu(tr("&File"));
    runOnTrigger(addItem(fileMenu_, "newWindowAction", tr("&New Window")), &window_,
                 commands_.newWindow);
    runOnTrigger(addItem(fileMenu_, "duplicateLoanAction", tr("D&uplicate Loan"),
                         {QKeySequence(Qt::CTRL | Qt::Key_D)}),
                 &window_, commands_.duplicateLoan);
    runOnTrigger(addItem(fileMenu_, "compareDealsAction", tr("Co&mpare Deals"),
                         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}),
                 &window_, commands_.compareDeals);
    fileMenu_->addSeparator();
    QAction* openLoan =
        addItem(fileMenu_, "openLoanAction", tr("&Open Loan..."), {QKeySequence::Open});
    openRecent_ = fileMenu_->addMenu(tr("Open &Recent"));
    openRecent_->setObjectName(QStringLiteral("openRecentMenu"));
    // The list is shared with the other windows and the next runs: read
    // each time it opens.
    QObject::connect(openRecent_, &QMenu::aboutToShow, &window_, [this] { fillOpenRecent(); });
    QAction* saveLoan =
        addItem(fileMenu_, "saveLoanAction", tr("&Save Loan"), {QKeySequence::Save});
    QAction* saveLoanAs = addItem(fileMenu_, "saveLoanAsAction", tr("Save Loan &As..."),
                                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    runOnTrigger(openLoan, &window_, [this] { loan_.open(); });
    runOnTrigger(saveLoan, &window_, [this] { loan_.save(); });
    runOnTrigger(saveLoanAs, &window_, [this] { loan_.saveAs(); });
    fileMenu_->addSeparator();
    runOnTrigger(addItem(fileMenu_, "exportCsvAction", tr("&Export Schedule as CSV...")), &window_,
                 commands_.exportCsv);
    runOnTrigger(addItem(fileMenu_, "exportWorkbookAction", tr("Export &Workbook")), &window_,
                 commands_.exportWorkbook);
    fileMenu_->addSeparator();
    runOnTrigger(addItem(fileMenu_, "showReportAction", tr("Show &Report"),
                         {QKeySequence(Qt::CTRL | Qt::Key_P)}),
                 &window_, commands_.showReport);
    runOnTrigger(addItem(fileMenu_, "designReportAction", tr("&Design Report")), &window_,
                 commands_.designReport);
    fileMenu_->addSeparator();
    QAction* closeWindow = addItem(fileMenu_, "closeWindowAction", tr("&Close Window"),
                                   {QKeySequence(Qt::CTRL | Qt::Key_W)});
    QObject::connect(closeWindow, &QAction::triggered, &window_, &QWidget::close);
    QAction* quit =
        addItem(fileMenu_, "quitAction", tr("&Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    QObject::connect(quit, &QAction::triggered, &window_, quitProgram);
}

void WindowMenus::buildEditMenu()
{
    editMenu_ = window_.menuBar()->addMenu(tr("&Edit"));
    runOnTrigger(addItem(editMenu_, "copyScheduleAction", tr("&Copy Schedule")), &window_,
                 commands_.copySchedule);
    runOnTrigger(addItem(editMenu_, "computeAction", tr("C&ompute"),
                         {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_Return),
                          QKeySequence(Qt::CTRL | Qt::Key_Enter)}),
                 &window_, commands_.compute);
}

void WindowMenus::buildHelpMenu()
{
    helpMenu_ = window_.menuBar()->addMenu(tr("&Help"));
    runOnTrigger(addItem(helpMenu_, "userGuideAction", tr("&User Guide"),
                         {QKeySequence(QKeySequence::HelpContents)}),
                 &window_, [this] { openUserGuide(); });
    runOnTrigger(addItem(helpMenu_, "aboutAction", tr("&About Calvorin")), &window_,
                 [this] { showAbout(); });
    runOnTrigger(addItem(helpMenu_, "keyboardShortcutsAction", tr("&Keyboard Shortcuts")), &window_,
                 [this] { showKeyboardShortcuts(); });
}

void WindowMenus::fillOpenRecent()
{
    openRecent_->clear();
    RecentFiles recent(loan_.recentFilesSettings());
    const QStringList files = recent.files();
    int number = 0;
    for (const QString& path : files) {
        QAction* item =
            openRecent_->addAction(recentItemText(++number, path, openRecent_->fontMetrics()));
        QObject::connect(item, &QAction::triggered, &window_,
                         [this, path] { loan_.openRecent(path); });
    }
    if (files.isEmpty())
        openRecent_->addAction(tr("No Recent Loans"))->setEnabled(false);
    openRecent_->addSeparator();
    QAction* clear = openRecent_->addAction(tr("&Clear Recent Loans"));
    clear->setObjectName(QStringLiteral("clearRecentAction"));
    clear->setEnabled(!files.isEmpty());
    QObject::connect(clear, &QAction::triggered, &window_,
                     [this] { RecentFiles(loan_.recentFilesSettings()).clear(); });
}

void WindowMenus::showAbout()
{
    auto* box = new AboutBox(&window_, sponsor::Settings::process().CompanyCaption,
                             commands_.openCompanyLink);
    box->open();
}

// The guide opens in the desktop's browser, as a file: it needs no network.
void WindowMenus::openUserGuide()
{
    const QString page = userGuidePage(QDir(manualFolder_));
    if (page.isEmpty()) {
        ModalBoxes::showMessage(&window_,
                                tr("The user guide cannot be found: it should be in the folder %1.")
                                    .arg(QDir::toNativeSeparators(manualFolder_)));
        return;
    }
    guideOpener_.open(page, &window_, [this, page] {
        ModalBoxes::showMessage(&window_, tr("No program of the desktop could open the user "
                                             "guide %1. It opens in any web browser.")
                                              .arg(QDir::toNativeSeparators(page)));
    });
}

void WindowMenus::showKeyboardShortcuts()
{
    QList<ShortcutsBox::Entry> entries;
    for (QMenu* menu : {fileMenu_, editMenu_, helpMenu_})
        for (QAction* action : menu->actions())
            if (!action->shortcuts().isEmpty())
                entries.append({action->shortcuts(), action->text()});
    entries.append(
        {{QKeySequence(QKeySequence::Copy)}, tr("Copy the selected rows of the schedule")});
    entries.append(
        {{QKeySequence(Qt::CTRL | Qt::Key_Delete)}, tr("Delete the selected row of the schedule")});
    auto* box = new ShortcutsBox(&window_, entries);
    box->open();
}

} // namespace window
