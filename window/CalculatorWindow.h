#pragma once

#include "ChartPoints.h"
#include "WindowFields.h"
#include "calc/Deal.h"
#include "calc/FormatSettings.h"
#include "calc/LoanInputs.h"
#include "calc/LoanTotals.h"
#include "calc/ScheduleTable.h"
#include "calc/Summary.h"
#include "output/FilledReport.h"
#include "output/ReportActions.h"
#include "output/ReportDesigner.h"
#include "output/ReportPreview.h"
#include "output/SpreadsheetExport.h"
#include "sponsor/AdPanel.h"
#include "sponsor/CompanyLink.h"
#include "sponsor/WindowConfiguration.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace window {

class LoanDocument;
class ScheduleCharts;
class ScheduleModel;
class StackedAreaChart;
class TotalsPage;
class WindowMenus;

// The calculator window: a menu bar over the client area that holds the
// controls. Its controls are public members, so that the parts that extend
// it and the tests reach them by name.
class CalculatorWindow : public QMainWindow,
                         private sponsor::ConfiguredWindow,
                         private sponsor::AdView {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    // The schedule of the last computation, shown by the grid.
    calc::ScheduleTable scheduleTable;

    WindowFields& userInterface() { return ui_; }
    const calc::FormatSettings& formatSettings() const { return settings_; }
    // The open windows "Compare Loan" opened from this one, oldest first,
    // and those they opened that outlived them.
    const std::vector<std::unique_ptr<CalculatorWindow>>& comparisonWindows() const
    {
        return comparisons_;
    }

    void initialize();
    // Runs when the window is first shown and whenever the focus comes to it
    // from another non-modal window of the program.
    void applyConfiguration();
    void runComputation();
    // "Find" on the Totals tab: the highest loan amount the monthly budget
    // buys with the loan's other terms as typed.
    void findAffordableAmount();
    // "Use this amount": that amount into "Loan Amount", then computed.
    void useAffordableAmount();
    void checkTermOnExit();
    void checkTermOnListChange();
    void openComparisonWindow();
    void fillCharts();
    // Ctrl+Delete on the grid: deletes the selected row once confirmed.
    void deleteSelectedRow();
    // "Excel Format": the schedule as a new workbook, handed to the user's
    // spreadsheet application.
    void exportWorkbook();
    // "Show Report": the schedule previewed through the template file, its
    // header filled from the inputs as they stand now.
    void openReportPreview();
    // "Design Report": the template loaded into the report, and this
    // window's one designer brought to the front on it.
    void openReportDesigner();

    // Opens the configured company address.
    void openCompanyLink();

    // The configuration file each activation reads, and what opens the
    // company link; tests replace both.
    QString configFile = sponsor::configFilePath();
    sponsor::CompanyLink companyLink;

    // The sponsored message panel's page loader, text store and timer.
    sponsor::AdPanel& adPanel() { return *adPanel_; }

    // Where "Excel Format" keeps its workbooks and what opens them; tests
    // replace both.
    QString exportFolder = output::defaultExportFolder();
    output::WorkbookOpener openWorkbook = output::openWithDesktop;

    // The template both report buttons load, and what shows a filled report
    // (a modal preview over the given window); tests replace both.
    QString templateFile = output::templatePath();
    std::function<void(const output::FilledReport&, QWidget* parent)> previewReport =
        output::previewReport;

    // The report "Show Report" previews and the designer edits.
    output::Report* loanReport = nullptr;
    // Opened by the first "Design Report"; null until then.
    output::ReportDesigner* designer() const { return designer_.get(); }
    // Where the designer keeps its placement; tests use a file of their own.
    QString designerSettingsFile = output::ReportDesigner::defaultSettingsFile();

    // The menu bar's items.
    WindowMenus& menus() { return *menus_; }
    // The loan file the window shows, if any.
    LoanDocument& loanDocument() { return *loan_; }
    // "Export Schedule as CSV...": the rows the grid shows, to a file the
    // user chooses.
    void exportScheduleCsv();

    // Every control below sits at its place in here, whatever the menu bar.
    QWidget* clientArea;
    QTabWidget* inputTabs;
    QWidget* mainPage;
    QLineEdit* loanAmountEdit;
    QComboBox* termUnitList;
    QLineEdit* termEdit;
    QLineEdit* interestRateEdit;
    QDateEdit* startDatePicker;
    QTabWidget* extrasTabs;
    QWidget* additionalPaymentsPage;
    QLineEdit* extraMonthlyEdit;
    QLineEdit* extraYearlyEdit;
    QComboBox* extraMonthList;
    QLineEdit* extraOnceEdit;
    QDateEdit* extraOnceDatePicker;
    QWidget* miscellaneousPage;
    QLineEdit* downPaymentEdit;
    QLineEdit* tradeInEdit;
    QLineEdit* salesTaxEdit;
    QWidget* graphPage;
    QTabWidget* chartTabs;
    QWidget* amortizationChartPage;
    QWidget* repaymentChartPage;
    // The Totals tab's contents, built on first use with the last
    // computation's figures.
    TotalsPage* totalsPage();
    // The charts, built the first time they show or are asked for; null
    // when their module cannot be loaded (the Graph tab then says why).
    StackedAreaChart* amortizationChart();
    StackedAreaChart* repaymentChart();
    QFrame* sponsorPanel;
    QLabel* adHeadline;
    QLabel* adDescription;
    QLabel* adUrlText;
    QPushButton* computeButton;
    QPushButton* compareButton;
    QTabWidget* resultTabs;
    QWidget* summaryPage;
    QLabel* loanAmountValue;
    QLabel* loanTermValue;
    QLabel* interestRateValue;
    QLabel* monthlyPaymentValue;
    QLabel* totalInterestValue;
    QLabel* totalPaymentValue;
    QLabel* downPaymentValue;
    QLabel* tradeInValue;
    QLabel* salesTaxValue;
    QWidget* schedulePage;
    QFrame* schedulePanel;
    QTableView* scheduleGrid;
    QPushButton* showReportButton;
    QPushButton* designReportButton;
    QPushButton* excelFormatButton;
    // The "Totals" tab's page; its contents are built when it first shows.
    QWidget* totalsTab;
    QLabel* sponsorCreditLabel;
    QLabel* companyLinkLabel;

signals:
    void activated();
    // A comparison window was closed; it can never be shown again.
    void closedForGood();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMainTab();
    void buildAdditionalPayments();
    void buildMiscellaneous();
    void buildGraphTab();
    ScheduleCharts* charts();
    void buildSponsorPanel();
    void buildSummaryTab();
    void buildScheduleTab();
    void buildTotalsTab();
    void noteDeletedRows();
    void buildFooter();
    void orderTabStops();
    void nameControls();
    bool isLoanInput(const QWidget* widget) const;
    void connectEvents();
    void showSummary(const calc::Summary& summary);
    output::ReportContext reportContext();
    void previewDesignedReport();
    bool closeOwnDesigner();
    bool mayEndProgram();
    void updateTitle();
    void releaseComparison(CalculatorWindow* closed);
    void adoptComparison(std::unique_ptr<CalculatorWindow> comparison);

    void setCaption(const QString& caption) override;
    void setCompanyLinkCaption(const QString& caption) override;
    void showAd(const sponsor::AdMessage& ad) override;

    calc::FormatSettings settings_;
    WindowFields ui_;
    // The figures of the last computation, for the Totals tab and the
    // workbook's second and third sheets; they describe the computation even
    // after rows are deleted from the grid.
    std::optional<calc::LoanTotals> totals_;
    std::optional<calc::Deal> deal_;
    bool rowsDeletedSinceTotals_ = false;
    TotalsPage* totalsPage_ = nullptr;
    // Declared after the table it listens to, so that it goes first.
    std::unique_ptr<ScheduleModel> model_;
    std::vector<std::unique_ptr<CalculatorWindow>> comparisons_;
    std::unique_ptr<sponsor::AdPanel> adPanel_;
    std::unique_ptr<WindowMenus> menus_;
    std::unique_ptr<LoanDocument> loan_;
    std::unique_ptr<ScheduleCharts> charts_;
    // What the charts show, kept while they are not built.
    std::vector<PlottedRow> plotted_;
    // The title the configuration gives; the loan file's name follows it.
    QString caption_;
    // Declared last, so that it goes before the report it edits.
    std::unique_ptr<output::ReportDesigner> designer_;
};

} // namespace window
