#pragma once

#include "ChartPoints.h"
#include "WindowDependencies.h"
#include "WindowFields.h"
#include "calc/DealComparison.h"
#include "calc/FormatSettings.h"
#include "calc/LoanTotals.h"
#include "calc/ScheduleTable.h"
#include "calc/Summary.h"
#include "sponsor/AdPanel.h"
#include "sponsor/WindowConfiguration.h"

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace calc {
struct LoanFieldRow;
}

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace output {
class Report;
class ReportDesigner;
struct ReportContext;
} // namespace output

namespace window {

class GrowingControls;
class LazyPage;
class LoanDocument;
class ScheduleCharts;
class ScheduleModel;
class TotalsPage;
class WindowMenus;

// The calculator window: a menu bar over the client area that holds the
// loan's inputs, the sponsored panel and the results. Its controls are its
// own; the program and the tests reach them as a user does, by their object
// names and the names a screen reader announces. Pages that do not show
// when the window opens are built the first time they show.
class CalculatorWindow : public QMainWindow,
                         private sponsor::ConfiguredWindow,
                         private sponsor::AdView {
    Q_OBJECT
public:
    explicit CalculatorWindow(WindowDependencies dependencies = {}, QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    // "Compute Amortization": reads the inputs, fills the schedule, the
    // summary, the charts and the totals; a refused input changes nothing.
    void compute();
    // "Compare Loan": another window with the design defaults, beside this
    // one, which moves to the screen's top left corner.
    void openComparisonWindow();
    // "Duplicate Loan": another window with this one's inputs, computed,
    // one title bar below and right of the last window this one opened.
    void duplicateLoan();
    // "Excel Format": the schedule as a new workbook, handed to the user's
    // spreadsheet application.
    void exportWorkbook();
    // "Export Schedule as CSV...": the rows the grid shows, to a file the
    // user chooses.
    void exportScheduleCsv();
    // "Show Report": the schedule previewed through the template file, its
    // header filled from the inputs as they stand now.
    void showReport();
    // "Design Report": the template loaded into the report, and this
    // window's one designer brought to the front on it.
    void designReport();
    // The configured company address, opened by the desktop.
    void openCompanyLink();
    // Runs when the window is first shown and whenever the focus comes to it
    // from another non-modal window of the program.
    void applyConfiguration();

    // The loan file the window shows, with Open, Save and Save As.
    LoanDocument& loanDocument() { return *loan_; }
    // The loan's fields as the engine reads and writes them.
    WindowFields& userInterface() { return ui_; }
    const calc::FormatSettings& formatSettings() const { return settings_; }
    // The schedule of the last computation, whose cursor the grid follows.
    calc::ScheduleTable& schedule() { return scheduleTable_; }
    const calc::ScheduleTable& schedule() const { return scheduleTable_; }
    // The report "Show Report" previews and the designer edits.
    const output::Report& report() const { return *report_; }
    // Opened by the first "Design Report"; null until then.
    output::ReportDesigner* designer() const { return designer_.get(); }
    // The sponsored message panel's page loader, text store and timer.
    sponsor::AdPanel& adPanel() { return *adPanel_; }
    // The open windows "Compare Loan" opened from this one, oldest first,
    // and those they opened that outlived them.
    const std::vector<std::unique_ptr<CalculatorWindow>>& comparisonWindows() const
    {
        return comparisons_;
    }

    // The deal of the last computation; empty before the first.
    const std::optional<calc::ComparedOffer>& lastOffer() const { return lastOffer_; }

signals:
    void activated();
    // A computation succeeded: the results and lastOffer() are new.
    void computed();
    // A comparison window was closed; it can never be shown again.
    void closedForGood();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The controls, in CalculatorWindowControls.cpp: one builder per page.
    void buildControls();
    void buildMainTab();
    void buildAdditionalPayments(QTabWidget* extras);
    void buildMiscellaneous(QWidget& page);
    void buildDeal(QWidget& page);
    void setUpBuiltPage(QWidget& page);
    void setUpFields(const QWidget& within);
    void buildGraphTab();
    void buildCharts(QWidget& page);
    void buildSponsorPanel();
    void buildSummaryTab();
    void buildScheduleTab();
    void buildSchedulePage(QWidget& page);
    void buildTotalsTab();
    void buildTotalsPage(QWidget& page);
    void buildFooter();
    void buildOutOfDateNote();
    // The room the window has, in CalculatorWindowLayout.cpp.
    void buildClientArea(QSize designSize);
    void growWithClientArea();
    void shareHeightWithInputTabs();
    void growCharts(QTabWidget& chartTabs);
    void growSchedulePanel(QFrame& panel);
    void sizeToClientArea();
    void fitOnScreen();
    void buildMenus();
    void orderTabStops();
    void nameAllTabs();
    void nameTabs(QTabWidget* tabs, const QString& name, const QStringList& pages);
    void describeSummary();
    template <class Control> Control* control(const char* name) const;

    // The window's events and the engine's steps.
    void connectEvents();
    void setPickedDefault(const calc::LoanFieldRow& row);
    bool isLoanInput(const QWidget* widget) const;
    void checkTermOnExit();
    void checkTermOnListChange();
    void showSummary(const calc::Summary& summary);
    // After an input changes or a computation is refused, the results stay
    // but say that they no longer answer the inputs, until the next
    // computation.
    void markResultsOutOfDate();
    void showResultsOutOfDate(bool outOfDate);
    void showChartsOutOfDate();
    void fillCharts();
    void deleteSelectedRow();
    void noteDeletedRows();
    void findAffordableAmount();
    void useAffordableAmount();
    void updateTitle();

    // The report, the designer and the exports, in CalculatorWindowOutputs.cpp.
    output::ReportContext reportContext();
    void preview(const output::FilledReport& report, QWidget* parent);
    void previewDesignedReport();
    bool closeOwnDesigner();

    // Comparison windows and closing, in CalculatorWindowComparisons.cpp.
    bool mayEndProgram();
    void closeComparisonsAsAnswered();
    void releaseComparison(CalculatorWindow* closed);
    void adoptComparison(std::unique_ptr<CalculatorWindow> comparison);

    void setCaption(const QString& caption) override;
    void setCompanyLinkCaption(const QString& caption) override;
    void showAd(const sponsor::AdMessage& ad) override;

    WindowDependencies dependencies_;
    calc::FormatSettings settings_;
    calc::ScheduleTable scheduleTable_;
    WindowFields ui_;
    // The figures of the last computation, for the Totals tab and the
    // workbook's second and third sheets; they describe the computation even
    // after rows are deleted from the grid.
    std::optional<calc::LoanTotals> totals_;
    std::optional<calc::Deal> deal_;
    bool rowsDeletedSinceTotals_ = false;
    bool resultsOutOfDate_ = false;
    bool shownBefore_ = false;
    // Closing after the question of the program's end was answered.
    bool closingAsAnswered_ = false;
    std::optional<calc::ComparedOffer> lastOffer_;
    // Declared after the table it listens to, so that it goes first.
    std::unique_ptr<ScheduleModel> model_;
    std::vector<std::unique_ptr<CalculatorWindow>> comparisons_;
    std::unique_ptr<sponsor::AdPanel> adPanel_;
    std::unique_ptr<WindowMenus> menus_;
    std::unique_ptr<LoanDocument> loan_;
    // What the charts show, kept while they are not built.
    std::vector<PlottedRow> plotted_;
    std::unique_ptr<ScheduleCharts> charts_;
    // The title the configuration gives; the loan file's name follows it.
    QString caption_;

    // The controls the window's own code works with; those of a page built
    // on first show are null until then.
    QWidget* clientArea_ = nullptr;
    GrowingControls* growth_ = nullptr;
    QTabWidget* inputTabs_ = nullptr;
    QTabWidget* resultTabs_ = nullptr;
    QPushButton* computeButton_ = nullptr;
    QPushButton* compareButton_ = nullptr;
    QFrame* sponsorPanel_ = nullptr;
    QLineEdit* termEdit_ = nullptr;
    QLabel* adHeadline_ = nullptr;
    QLabel* adDescription_ = nullptr;
    QLabel* adUrlText_ = nullptr;
    QLabel* companyLinkLabel_ = nullptr;
    QLabel* outOfDateNote_ = nullptr;
    std::vector<QLabel*> summaryValues_;
    QTableView* scheduleGrid_ = nullptr;
    TotalsPage* totalsPage_ = nullptr;
    // The pages of tabs that are built when they first show.
    LazyPage* miscellaneousPage_ = nullptr;
    LazyPage* dealPage_ = nullptr;
    LazyPage* graphPage_ = nullptr;
    LazyPage* schedulePage_ = nullptr;
    LazyPage* totalsTab_ = nullptr;

    output::Report* report_ = nullptr;
    // Declared last, so that it goes before the report it edits.
    std::unique_ptr<output::ReportDesigner> designer_;
};

} // namespace window
