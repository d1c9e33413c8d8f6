#include "CalculatorWindow.h"

#include "ActivationTracker.h"
#include "ChartLabels.h"
#include "ChartPoints.h"
#include "ChartsModule.h"
#include "Controls.h"
#include "GridCopy.h"
#include "LoanDocument.h"
#include "LocaleFormats.h"
#include "ModalBoxes.h"
#include "ScheduleCsv.h"
#include "ScheduleModel.h"
#include "ScreenPlacement.h"
#include "TotalsPage.h"
#include "WindowMenus.h"
#include "calc/Affordability.h"
#include "calc/ComputeAction.h"
#include "calc/InputChecks.h"
#include "output/Report.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHeaderView>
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
#include <QVBoxLayout>
#include <algorithm>

namespace window {

using detail::addButton;
using detail::addDatePicker;
using detail::addEdit;
using detail::addLabel;
using detail::addList;
using detail::addPage;
using detail::addPanel;
using detail::addTabs;
using detail::formFont;
using detail::TabStyle;

namespace {

constexpr QSize clientSize(517, 533);

const QColor linkBlue(0, 0, 255);
// The classic face of buttons: the panel's black and blue texts read on it
// whatever the desktop's palette, dark ones included.
const QColor sponsorFace(240, 240, 240);

// The summary's lines in the order of its figures: caption, value label,
// and the tops of both.
struct SummaryLine {
    const char* caption;
    const char* valueName;
    QLabel* CalculatorWindow::*value;
    int captionTop;
    int valueTop;
};
constexpr SummaryLine summaryLines[] = {
    {"Loan Ammount", "loanAmountValue", &CalculatorWindow::loanAmountValue, 40, 40},
    {"Loan Term", "loanTermValue", &CalculatorWindow::loanTermValue, 58, 56},
    {"Interest Rate", "interestRateValue", &CalculatorWindow::interestRateValue, 74, 72},
    {"Monthly Payment", "monthlyPaymentValue", &CalculatorWindow::monthlyPaymentValue, 88, 88},
    {"Total Interest To Be Paid", "totalInterestValue", &CalculatorWindow::totalInterestValue, 104,
     104},
    {"Total Payment", "totalPaymentValue", &CalculatorWindow::totalPaymentValue, 120, 120},
    {"Down Payment", "downPaymentValue", &CalculatorWindow::downPaymentValue, 136, 136},
    {"Trade In Value", "tradeInValue", &CalculatorWindow::tradeInValue, 152, 152},
    {"Sales Tax", "salesTaxValue", &CalculatorWindow::salesTaxValue, 168, 168},
};

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// The control paints its own light background instead of showing its
// parent's.
void setSponsorFace(QWidget* control)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, sponsorFace);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// The window title that shows text exactly: Qt takes "[*]" for the place of
// the unsaved-change mark and shows "[*][*]" as "[*]". A mark of the window's
// own goes after this text as a "[*]" of its own.
QString literalWindowTitle(QString text)
{
    return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

// A label whose text is set later: as wide as the room to its parent's
// right edge. Its text is never read as markup: the configuration file and
// the sponsor's page fill some of these labels.
QLabel* addTextLabel(QWidget* parent, const char* name, const QString& text, QPoint at, int width)
{
    QLabel* label = addLabel(parent, text, at);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QString::fromLatin1(name));
    label->resize(width, label->height());
    return label;
}

calc::Date toDate(const QDate& date)
{
    return {date.year(), date.month(), date.day()};
}

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

// The label of a page that shows the caption.
QLabel* captionLabel(const QWidget* page, const QString& caption)
{
    for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->text() == caption)
            return label;
    return nullptr;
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

void CalculatorWindow::buildMainTab()
{
    mainPage = addPage(inputTabs, "mainPage", "Main");
    addLabel(mainPage, "Loan Amount", {2, 29});
    loanAmountEdit = addEdit(mainPage, "loanAmountEdit", "10000", {82, 24, 121, 21});
    addLabel(mainPage, "Term", {2, 59});
    termUnitList = addList(mainPage, "termUnitList", {"per Month", "per Year"}, {83, 54, 73, 21});
    termEdit = addEdit(mainPage, "termEdit", "45", {162, 54, 42, 21});
    addLabel(mainPage, "Interest Rate", {2, 89});
    interestRateEdit = addEdit(mainPage, "interestRateEdit", "6", {82, 84, 42, 21});
    addLabel(mainPage, "%", {129, 89});
    addLabel(mainPage, "Start Date", {2, 119});
    startDatePicker = addDatePicker(mainPage, "startDatePicker", {82, 114, 90, 21});
    extrasTabs = addTabs(mainPage, "extrasTabs", {224, 8, 272, 132}, TabStyle::flatButtons);
    buildAdditionalPayments();
    buildMiscellaneous();
}

void CalculatorWindow::buildAdditionalPayments()
{
    QWidget* page = additionalPaymentsPage =
        addPage(extrasTabs, "additionalPaymentsPage", "Additional Payments");
    addLabel(page, "Montly Payment", {2, 9});
    extraMonthlyEdit = addEdit(page, "extraMonthlyEdit", "0", {106, 4, 70, 21});
    addLabel(page, "Specified Month", {2, 35});
    extraYearlyEdit = addEdit(page, "extraYearlyEdit", "0", {106, 30, 70, 21});
    extraMonthList = addList(
        page, "extraMonthList",
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"},
        {180, 30, 67, 21});
    addLabel(page, "Specified Date", {2, 61});
    extraOnceEdit = addEdit(page, "extraOnceEdit", "0", {106, 57, 70, 21});
    extraOnceDatePicker = addDatePicker(page, "extraOnceDatePicker", {179, 57, 84, 21});
}

void CalculatorWindow::buildMiscellaneous()
{
    QWidget* page = miscellaneousPage = addPage(extrasTabs, "miscellaneousPage", "Miscellaneous");
    addLabel(page, "Down Payment", {2, 9});
    downPaymentEdit = addEdit(page, "downPaymentEdit", "0", {106, 4, 70, 21});
    addLabel(page, "Trade-in Value", {2, 35});
    tradeInEdit = addEdit(page, "tradeInEdit", "0", {106, 30, 70, 21});
    addLabel(page, "Sales Tax (%)", {2, 61});
    salesTaxEdit = addEdit(page, "salesTaxEdit", "0", {106, 57, 70, 21});
}

void CalculatorWindow::buildGraphTab()
{
    graphPage = addPage(inputTabs, "graphPage", "Graph");
    chartTabs = addTabs(graphPage, "chartTabs", {0, 0, 497, 143}, TabStyle::flatButtons);
    amortizationChartPage = addPage(chartTabs, "amortizationChartPage", "Amortization");
    repaymentChartPage = addPage(chartTabs, "repaymentChartPage", "Repayment");
    connect(inputTabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (inputTabs->widget(index) == graphPage)
            charts();
    });
}

ScheduleCharts* CalculatorWindow::charts()
{
    if (charts_)
        return charts_.get();
    QString error;
    const MakeScheduleCharts make = ChartsModule::entry(error);
    if (!make) {
        if (!amortizationChartPage->findChild<QLabel*>()) {
            QLabel* why = addTextLabel(amortizationChartPage, "chartsError",
                                       QStringLiteral("The charts cannot be shown: ") + error,
                                       {8, 8}, chartTabs->width() - 16);
            why->setWordWrap(true);
            why->resize(why->width(), why->heightForWidth(why->width()));
        }
        return nullptr;
    }
    charts_.reset(make(amortizationChartPage, repaymentChartPage, axisLabels(settings_)));
    if (!plotted_.empty())
        charts_->plot(plotted_);
    return charts_.get();
}

StackedAreaChart* CalculatorWindow::amortizationChart()
{
    return charts() ? charts_->amortizationChart() : nullptr;
}

StackedAreaChart* CalculatorWindow::repaymentChart()
{
    return charts() ? charts_->repaymentChart() : nullptr;
}

void CalculatorWindow::buildSponsorPanel()
{
    sponsorPanel = addPanel(clientArea, "sponsorPanel", {8, 180, 505, 57});
    sponsorPanel->setCursor(Qt::PointingHandCursor);
    setSponsorFace(sponsorPanel);
    const int width = sponsorPanel->width() - 16;
    adHeadline = addTextLabel(sponsorPanel, "adHeadline", "Ads Headline", {8, 4}, width);
    adDescription = addTextLabel(sponsorPanel, "adDescription", "Ads Description", {8, 20}, width);
    adUrlText = addTextLabel(sponsorPanel, "adUrlText", "Ads URL", {8, 36}, width);
    setTextColor(adHeadline, Qt::black);
    setTextColor(adDescription, Qt::black);
    setTextColor(adUrlText, linkBlue);
    adPanel_ = std::make_unique<sponsor::AdPanel>(static_cast<sponsor::AdView&>(*this));
}

void CalculatorWindow::buildSummaryTab()
{
    summaryPage = addPage(resultTabs, "summaryPage", "Summary");
    for (const SummaryLine& line : summaryLines) {
        addLabel(summaryPage, line.caption, {8, line.captionTop}, formFont(13, true));
        this->*line.value = addTextLabel(summaryPage, line.valueName, "0", {200, line.valueTop},
                                         resultTabs->width() - 200 - 16);
    }
}

void CalculatorWindow::buildScheduleTab()
{
    schedulePage = addPage(resultTabs, "schedulePage", "Amortization");
    schedulePanel = addPanel(schedulePage, "schedulePanel", {0, 4, 497, 197});
    scheduleGrid = new QTableView(schedulePanel);
    scheduleGrid->setObjectName("scheduleGrid");
    scheduleGrid->setGeometry(0, 3, 489, 161);
    scheduleGrid->setModel(model_.get());
    scheduleGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows may be selected, to be copied together; Ctrl+Delete
    // deletes the current one.
    scheduleGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    scheduleGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    scheduleGrid->setWordWrap(false);
    QHeaderView* rows = scheduleGrid->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(scheduleGrid->fontMetrics().height() + 4);
    rows->setFixedWidth(12);
    // Columns as wide as their titles, and at least the width of ten digits.
    scheduleGrid->horizontalHeader()->setMinimumSectionSize(64);
    scheduleGrid->resizeColumnsToContents();
    scheduleCopy_ = new GridCopy(scheduleGrid);
    excelFormatButton =
        addButton(schedulePanel, "excelFormatButton", "Excel Format", {0, 167, 75, 25});
    showReportButton =
        addButton(schedulePanel, "showReportButton", "Show Report", {320, 167, 75, 25});
    designReportButton =
        addButton(schedulePanel, "designReportButton", "Design Report", {400, 167, 91, 25});
}

void CalculatorWindow::buildTotalsTab()
{
    totalsTab = new QWidget;
    totalsTab->setObjectName(QStringLiteral("totalsTab"));
    resultTabs->addTab(totalsTab, QStringLiteral("Totals"));
    connect(resultTabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (resultTabs->widget(index) == totalsTab)
            totalsPage();
    });
    connect(model_.get(), &QAbstractItemModel::rowsRemoved, this,
            &CalculatorWindow::noteDeletedRows);
}

TotalsPage* CalculatorWindow::totalsPage()
{
    if (totalsPage_)
        return totalsPage_;
    totalsPage_ = new TotalsPage(settings_, totalsTab);
    totalsPage_->setObjectName(QStringLiteral("totalsPage"));
    auto* fill = new QVBoxLayout(totalsTab);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(totalsPage_);
    totalsPage_->show();
    QWidget::setTabOrder(excelFormatButton, totalsPage_->budgetEdit);
    connect(totalsPage_->findButton, &QPushButton::clicked, this,
            &CalculatorWindow::findAffordableAmount);
    connect(totalsPage_->useAmountButton, &QPushButton::clicked, this,
            &CalculatorWindow::useAffordableAmount);
    if (totals_)
        totalsPage_->showTotals(*totals_);
    if (rowsDeletedSinceTotals_)
        totalsPage_->noteDeletedRows();
    return totalsPage_;
}

void CalculatorWindow::noteDeletedRows()
{
    rowsDeletedSinceTotals_ = true;
    if (totalsPage_)
        totalsPage_->noteDeletedRows();
}

void CalculatorWindow::buildFooter()
{
    sponsorCreditLabel = addLabel(clientArea, "Software Brought To You By:", {8, 518});
    sponsorCreditLabel->setObjectName("sponsorCreditLabel");
    companyLinkLabel =
        addTextLabel(clientArea, "companyLinkLabel", "", {186, 518}, clientSize.width() - 186 - 8);
    setTextColor(companyLinkLabel, linkBlue);
    setSponsorFace(companyLinkLabel);
    // Sized to its caption, so that its face and its click cover the
    // caption and not the empty room beside it.
    companyLinkLabel->setMaximumWidth(companyLinkLabel->width());
    companyLinkLabel->setCursor(Qt::PointingHandCursor);
    companyLinkLabel->installEventFilter(this);
}

void CalculatorWindow::orderTabStops()
{
    QWidget* const order[] = {
        computeButton,    inputTabs,          loanAmountEdit,    termEdit,
        interestRateEdit, startDatePicker,    termUnitList,      extrasTabs,
        extraMonthlyEdit, extraYearlyEdit,    extraOnceEdit,     extraOnceDatePicker,
        extraMonthList,   downPaymentEdit,    tradeInEdit,       salesTaxEdit,
        chartTabs,        compareButton,      resultTabs,        scheduleGrid,
        showReportButton, designReportButton, excelFormatButton,
    };
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// What a screen reader announces: each input by the caption beside it (the
// caption's label names the first input of its row, the others take its
// text), the grid by what it shows (the charts name themselves when built).
void CalculatorWindow::nameControls()
{
    const std::pair<QWidget*, QString> captions[] = {
        {loanAmountEdit, "Loan Amount"},
        {termEdit, "Term"},
        {termUnitList, "Term"},
        {interestRateEdit, "Interest Rate"},
        {startDatePicker, "Start Date"},
        {extraMonthlyEdit, "Montly Payment"},
        {extraYearlyEdit, "Specified Month"},
        {extraMonthList, "Specified Month"},
        {extraOnceEdit, "Specified Date"},
        {extraOnceDatePicker, "Specified Date"},
        {downPaymentEdit, "Down Payment"},
        {tradeInEdit, "Trade-in Value"},
        {salesTaxEdit, "Sales Tax (%)"},
    };
    for (const auto& [control, caption] : captions) {
        QLabel* label = captionLabel(control->parentWidget(), caption);
        if (label && !label->buddy())
            label->setBuddy(control);
        else
            control->setAccessibleName(caption);
    }
    scheduleGrid->setAccessibleName(QStringLiteral("Amortization schedule"));
}

bool CalculatorWindow::isLoanInput(const QWidget* widget) const
{
    const QWidget* const inputs[] = {
        loanAmountEdit,   termEdit,        termUnitList,   interestRateEdit, startDatePicker,
        extraMonthlyEdit, extraYearlyEdit, extraMonthList, extraOnceEdit,    extraOnceDatePicker,
        downPaymentEdit,  tradeInEdit,     salesTaxEdit,
    };
    // A date picker's focus is on the edit inside it.
    return widget &&
           std::any_of(std::begin(inputs), std::end(inputs), [widget](const QWidget* input) {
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

calc::LoanChoices CalculatorWindow::loanChoices() const
{
    calc::LoanChoices choices;
    choices.termType = static_cast<calc::TermType>(termUnitList->currentIndex());
    choices.monthPay = extraMonthList->currentIndex();
    choices.dateStart = toDate(startDatePicker->date());
    choices.dateSpec = toDate(extraOnceDatePicker->date());
    return choices;
}

void CalculatorWindow::initialize()
{
    const QDate today = QDate::currentDate();
    startDatePicker->setDate(today);
    extraOnceDatePicker->setDate(today);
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
    auto results = calc::computeLoan(ui_, loanChoices(), settings_, scheduleTable);
    if (!results)
        return;
    fillCharts();
    showSummary(results->summary);
    totals_ = std::move(results->totals);
    rowsDeletedSinceTotals_ = false;
    if (totalsPage_)
        totalsPage_->showTotals(*totals_);
}

bool CalculatorWindow::readLoanTerms(calc::LoanInputs& in)
{
    using calc::InputField;
    in.choices = loanChoices();
    return calc::checkFloatInput(ui_, InputField::interestRate, settings_, in.interestRate) &&
           calc::checkIntInput(ui_, InputField::term, in.term) &&
           calc::checkFloatInput(ui_, InputField::downPayment, settings_, in.downPayment) &&
           calc::checkFloatInput(ui_, InputField::tradeIn, settings_, in.tradeIn) &&
           calc::checkFloatInput(ui_, InputField::salesTax, settings_, in.salesTax);
}

void CalculatorWindow::findAffordableAmount()
{
    const auto budget = totalsPage()->readBudget(this);
    calc::LoanInputs terms;
    if (!budget || !readLoanTerms(terms))
        return;
    const auto answer = calc::affordableLoan(*budget, terms, settings_);
    if (const auto* failure = std::get_if<calc::ComputeFailure>(&answer)) {
        totalsPage()->clearAffordability();
        ModalBoxes::showMessage(this, toQString(failure->message));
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
        findChild<QLabel*>(toQString(item.label))->setText(toQString(item.value));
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

void CalculatorWindow::copySchedule()
{
    scheduleCopy_->copyRows();
}

void CalculatorWindow::exportWorkbook()
{
    std::span<const calc::YearTotals> years;
    if (totals_)
        years = totals_->years;
    output::exportWorkbook(ui_, scheduleTable, years, settings_, exportFolder, openWorkbook);
}

output::ReportContext CalculatorWindow::reportContext()
{
    return {ui_, scheduleTable, settings_, loanChoices().termType};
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
