#include "CalculatorWindow.h"

#include "ActivationTracker.h"
#include "ChartPoints.h"
#include "Controls.h"
#include "LoanDocument.h"
#include "LocaleFormats.h"
#include "ModalBoxes.h"
#include "ScheduleCharts.h"
#include "ScheduleCsv.h"
#include "ScheduleModel.h"
#include "ScreenPlacement.h"
#include "TotalsPage.h"
#include "WindowMenus.h"
#include "calc/Affordability.h"
#include "calc/ComputeAction.h"
#include "calc/InputChecks.h"
#include "calc/LoanFields.h"
#include "output/Report.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace window {

namespace {

constexpr QSize clientSize(517, 533);

// The window title that shows text exactly: Qt takes "[*]" for the place of
// the unsaved-change mark and shows "[*][*]" as "[*]". A mark of the window's
// own goes after this text as a "[*]" of its own.
QString literalWindowTitle(QString text)
{
    return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

// The term is checked when the focus moves to another control of the
// window, not when the window itself loses the focus, nor while the keyboard
// opens the menus.
bool movesWithinWindow(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason &&
           event.reason() != Qt::PopupFocusReason && event.reason() != Qt::MenuBarFocusReason;
}

bool isCtrlDelete(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() == Qt::Key_Delete && key.modifiers() == Qt::ControlModifier;
}

// A click ends when the left button is released over the control.
bool isLeftClick(const QEvent& event)
{
    if (event.type() != QEvent::MouseButtonRelease)
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    return mouse.button() == Qt::LeftButton;
}

} // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent)
    : QMainWindow(parent), settings_(formatSettingsFor(QLocale())), ui_(this),
      model_(std::make_unique<ScheduleModel>(scheduleTable, settings_))
{
    loanReport = new output::Report(this);
    setFont(formFont());
    clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->resize(clientSize);
    setCentralWidget(clientArea);
    inputTabs = addTabs(clientArea, "inputTabs", {8, 8, 505, 171});
    buildMainTab();
    buildGraphTab();
    buildSponsorPanel();
    computeButton =
        addButton(clientArea, "computeButton", "Compute Amortization", {8, 240, 393, 33}, true);
    compareButton =
        addButton(clientArea, "compareButton", "Compare Loan", {408, 240, 105, 33}, true);
    resultTabs = addTabs(clientArea, "resultTabs", {8, 280, 505, 233});
    buildSummaryTab();
    buildScheduleTab();
    buildTotalsTab();
    buildFooter();
    orderTabStops();
    nameControls();
    menus_ = std::make_unique<WindowMenus>(*this);
    // The window grows by the menu bar, so that the client area keeps its size.
    resize(clientSize.width(), clientSize.height() + menuBar()->heightForWidth(clientSize.width()));
    placeOnScreen(*this, {414, 77}, frameGeometry().size());
    computeButton->setFocus();
    initialize();
    loan_ = std::make_unique<LoanDocument>(*this);
    setCaption(QStringLiteral("Compute Amortization"));
    connectEvents();
}

CalculatorWindow::~CalculatorWindow() = default;

bool CalculatorWindow::isLoanInput(const QWidget* widget) const
{
    const auto fields = calc::loanFields();
    // A date picker's focus is on the edit inside it.
    return widget && std::any_of(fields.begin(), fields.end(), [&](const calc::LoanFieldRow& row) {
               const QWidget* input = ui_.control(row.field);
               return input == widget || input->isAncestorOf(widget);
           });
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    // The fields leave Enter to their window: in a field of the loan it
    // computes, as "Compute Amortization" does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        isLoanInput(QApplication::focusWidget())) {
        computeButton->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void CalculatorWindow::connectEvents()
{
    connect(loan_.get(), &LoanDocument::stateChanged, this, &CalculatorWindow::updateTitle);
    ActivationTracker::instance().track(this, [this] { applyConfiguration(); });
    connect(computeButton, &QPushButton::clicked, this, &CalculatorWindow::runComputation);
    connect(compareButton, &QPushButton::clicked, this, &CalculatorWindow::openComparisonWindow);
    connect(excelFormatButton, &QPushButton::clicked, this, &CalculatorWindow::exportWorkbook);
    connect(showReportButton, &QPushButton::clicked, this, &CalculatorWindow::openReportPreview);
    connect(designReportButton, &QPushButton::clicked, this, &CalculatorWindow::openReportDesigner);
    termEdit->installEventFilter(this);
    connect(termUnitList, &QComboBox::currentIndexChanged, this,
            &CalculatorWindow::checkTermOnListChange);
    connect(extraMonthList, &QComboBox::currentIndexChanged, this,
            &CalculatorWindow::checkTermOnListChange);
    scheduleGrid->installEventFilter(this);
    connect(scheduleGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // The grid moves off a deleted row on its own; the table's
                // cursor already says which row took its place.
                if (!model_->removingRow())
                    scheduleTable.moveTo(current.row());
            });
    connect(model_.get(), &ScheduleModel::cursorRowChanged, scheduleGrid, &QTableView::selectRow);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == termEdit && event->type() == QEvent::FocusOut &&
        movesWithinWindow(*static_cast<QFocusEvent*>(event))) {
        // Choosing another tab hides the term's page, which takes the focus
        // away in the middle of the page switch; the check waits until the
        // switch is done, or it could not bring the term back into sight.
        if (!termEdit->isVisible())
            QTimer::singleShot(0, this, &CalculatorWindow::checkTermOnExit);
        else
            checkTermOnExit();
    }
    if (watched == companyLinkLabel && isLeftClick(*event))
        openCompanyLink();
    if (watched == scheduleGrid && isCtrlDelete(*event)) {
        deleteSelectedRow();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The fields the user picks rather than types take their defaults: both
// dates today.
void CalculatorWindow::initialize()
{
    const QDate today = QDate::currentDate();
    for (const calc::LoanFieldRow& row : calc::loanFields())
        if (row.kind != calc::FieldKind::real && row.kind != calc::FieldKind::integer)
            ui_.setFieldText(row.field,
                             calc::defaultText(row, {today.year(), today.month(), today.day()}));
}

void CalculatorWindow::applyConfiguration()
{
    sponsor::applyConfiguration(configFile, *this, *adPanel_);
    emit activated();
}

void CalculatorWindow::openCompanyLink()
{
    companyLink.openCompanyLink();
}

void CalculatorWindow::setCaption(const QString& caption)
{
    caption_ = caption;
    updateTitle();
}

// The configured title exactly, then the loan file's name and a mark while
// its inputs have changes that are not saved.
void CalculatorWindow::updateTitle()
{
    QString title = literalWindowTitle(caption_);
    if (!loan_->filePath().isEmpty())
        title += QStringLiteral(" - ") +
                 literalWindowTitle(QFileInfo(loan_->filePath()).fileName()) +
                 QStringLiteral("[*]");
    setWindowTitle(title);
    // Without a file the title has no place for the mark (Qt would warn).
    setWindowModified(!loan_->filePath().isEmpty() && loan_->isModified());
}

void CalculatorWindow::setCompanyLinkCaption(const QString& caption)
{
    companyLinkLabel->setText(caption);
    companyLinkLabel->adjustSize();
}

void CalculatorWindow::showAd(const sponsor::AdMessage& ad)
{
    adHeadline->setText(ad.headline);
    adDescription->setText(ad.description);
    adUrlText->setText(ad.urlText);
}

void CalculatorWindow::runComputation()
{
    auto results = calc::computeLoan(ui_, settings_, scheduleTable);
    if (!results)
        return;
    fillCharts();
    showSummary(results->summary);
    totals_ = std::move(results->totals);
    deal_ = results->deal;
    rowsDeletedSinceTotals_ = false;
    if (totalsPage_)
        totalsPage_->showTotals(*totals_);
}

void CalculatorWindow::findAffordableAmount()
{
    const auto budget = totalsPage()->readBudget(this);
    if (!budget)
        return;
    const auto terms = calc::readLoanInputs(ui_, settings_, calc::reading::affordability);
    if (!terms)
        return;
    const auto answer = calc::affordableLoan(*budget, *terms, settings_);
    if (const auto* failure = std::get_if<calc::ComputeFailure>(&answer)) {
        totalsPage()->clearAffordability();
        ModalBoxes::showMessage(this, QString::fromUtf8(failure->message));
        return;
    }
    totalsPage()->showAffordability(std::get<calc::Affordability>(answer));
}

void CalculatorWindow::useAffordableAmount()
{
    const QString amount = totalsPage()->affordableAmountText();
    if (amount.isEmpty())
        return;
    WindowFields::typeOver(loanAmountEdit, amount);
    computeButton->click();
}

void CalculatorWindow::showSummary(const calc::Summary& summary)
{
    for (const calc::SummaryItem& item : summary)
        findChild<QLabel*>(QString::fromUtf8(item.label))->setText(QString::fromUtf8(item.value));
}

void CalculatorWindow::checkTermOnExit()
{
    calc::checkTermOnExit(ui_);
}

void CalculatorWindow::checkTermOnListChange()
{
    calc::checkTermOnListChange(ui_, settings_);
}

void CalculatorWindow::openComparisonWindow()
{
    auto comparison = std::make_unique<CalculatorWindow>();
    // Only the first window ends the program when it closes; the others go.
    comparison->setAttribute(Qt::WA_QuitOnClose, false);
    // The frame the new window will have is that of this one.
    const QSize frame = frameGeometry().size() - size();
    placeOnScreen(*this, {1, 1}, frameGeometry().size());
    placeOnScreen(*comparison, {frameGeometry().right() + 1, 1}, comparison->size() + frame);
    comparison->show();
    adoptComparison(std::move(comparison));
}

void CalculatorWindow::adoptComparison(std::unique_ptr<CalculatorWindow> comparison)
{
    CalculatorWindow* adopted = comparison.get();
    // Released once the close is over, so that whoever is walking the list
    // of comparison windows to close them finds it as it was.
    connect(
        adopted, &CalculatorWindow::closedForGood, this,
        [this, adopted] { releaseComparison(adopted); }, Qt::QueuedConnection);
    comparisons_.push_back(std::move(comparison));
}

void CalculatorWindow::releaseComparison(CalculatorWindow* closed)
{
    const auto found = std::find_if(comparisons_.begin(), comparisons_.end(),
                                    [closed](const auto& owned) { return owned.get() == closed; });
    if (found == comparisons_.end())
        return;
    std::unique_ptr<CalculatorWindow> leaving = std::move(*found);
    comparisons_.erase(found);
    // The windows it opened stay open, in this window's care.
    for (auto& orphan : leaving->comparisons_) {
        disconnect(orphan.get(), &CalculatorWindow::closedForGood, leaving.get(), nullptr);
        adoptComparison(std::move(orphan));
    }
    leaving->comparisons_.clear();
}

void CalculatorWindow::fillCharts()
{
    plotted_ = plotSchedule(scheduleTable.rows());
    if (charts_)
        charts_->plot(plotted_);
}

void CalculatorWindow::deleteSelectedRow()
{
    const QModelIndex selected = scheduleGrid->currentIndex();
    if (!selected.isValid())
        return;
    scheduleTable.moveTo(selected.row());
    if (ModalBoxes::confirm(this, QStringLiteral("Delete record?")))
        scheduleTable.deleteCurrent();
}

void CalculatorWindow::exportWorkbook()
{
    output::WorkbookFigures figures;
    if (totals_)
        figures = {totals_->years, &*deal_};
    output::exportWorkbook(ui_, scheduleTable, figures, settings_, exportFolder, openWorkbook);
}

output::ReportContext CalculatorWindow::reportContext()
{
    return {ui_, scheduleTable, settings_};
}

void CalculatorWindow::openReportPreview()
{
    output::showReport(reportContext(), loanReport->templateToLoad(templateFile), *loanReport,
                       [this](const output::FilledReport& report) { previewReport(report, this); });
}

void CalculatorWindow::openReportDesigner()
{
    if (!output::designReport(ui_, loanReport->templateToLoad(templateFile), *loanReport))
        return;
    if (!designer_) {
        designer_ = std::make_unique<output::ReportDesigner>(*loanReport, designerSettingsFile);
        // The program ends with its first calculator window, whatever
        // designer is still open.
        designer_->setAttribute(Qt::WA_QuitOnClose, false);
        connect(designer_.get(), &output::ReportDesigner::previewRequested, this,
                &CalculatorWindow::previewDesignedReport);
    }
    designer_->open();
}

void CalculatorWindow::previewDesignedReport()
{
    // Its messages show over the designer, which keeps the focus.
    designer_->preview(reportContext(), [this](const output::FilledReport& report) {
        previewReport(report, designer_.get());
    });
}

void CalculatorWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The frame is known once the window is on the screen: it may take the
    // window past the screen's edge.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] { keepOnScreen(*this); });
}

void CalculatorWindow::closeEvent(QCloseEvent* event)
{
    // Closing the first window ends the program, and closing a comparison
    // window frees it: either way each window that goes first asks what to do
    // with a loan or a layout that is not saved.
    const bool first = testAttribute(Qt::WA_QuitOnClose);
    const bool mayClose = first ? mayEndProgram() : loan_->maySaveChanges() && closeOwnDesigner();
    if (!mayClose) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (!first)
        emit closedForGood();
}

bool CalculatorWindow::closeOwnDesigner()
{
    return !designer_ || !designer_->isVisible() || designer_->close();
}

bool CalculatorWindow::mayEndProgram()
{
    if (isVisible() && !loan_->maySaveChanges())
        return false;
    return closeOwnDesigner() &&
           std::all_of(comparisons_.begin(), comparisons_.end(),
                       [](const auto& comparison) { return comparison->mayEndProgram(); });
}

void CalculatorWindow::exportScheduleCsv()
{
    const QFileInfo loan(loan_->filePath());
    const QString suggested =
        loan_->filePath().isEmpty()
            ? QStringLiteral("Schedule.csv")
            : loan.absoluteDir().filePath(loan.completeBaseName() + QStringLiteral(".csv"));
    ScheduleCsv::save(this, scheduleTable, settings_, suggested);
}

} // namespace window
