// The controls of the calculator window: its tabs and pages as designed,
// the pages built on first show (charts, totals), the tab order and the
// names a screen reader announces.
#include "CalculatorWindow.h"
#include "ChartLabels.h"
#include "ChartsModule.h"
#include "Controls.h"
#include "GridCopy.h"
#include "ScheduleModel.h"
#include "TotalsPage.h"
#include "calc/LoanFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <vector>

namespace window {

using calc::LoanField;

namespace {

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

// The label of a page that shows the caption.
QLabel* captionLabel(const QWidget* page, const QString& caption)
{
    for (QLabel* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->text() == caption)
            return label;
    return nullptr;
}

// The three rows of both pages of extras: the caption's top and its edit's.
constexpr std::pair<int, int> extrasRows[] = {{9, 4}, {35, 30}, {61, 57}};

// A row of a page of extras: the field's caption, and its edit beside it.
QLineEdit* addExtrasRow(QWidget* page, LoanField field, int row)
{
    const auto [captionTop, editTop] = extrasRows[row];
    addFieldCaption(page, field, {2, captionTop});
    return addFieldEdit(page, field, {106, editTop, 70, 21});
}

// The deal's page: its seven fields in three rows, the captions of the
// first two over their controls so that three fit side by side, the tax
// base's list wide enough for its longest choice. Built in the order of its
// tab stops.
void buildDealPage(QTabWidget* extrasTabs)
{
    QWidget* page = addPage(extrasTabs, "dealPage", QStringLiteral("Deal"));
    static constexpr int columns[] = {2, 92, 182};
    const auto addEditColumn = [page](LoanField field, int column, int top) {
        addFieldCaption(page, field, {columns[column], top});
        addFieldEdit(page, field, {columns[column], top + 14, 70, 21});
    };
    addEditColumn(LoanField::rebate, 0, 2);
    addEditColumn(LoanField::tradeInOwed, 1, 2);
    addEditColumn(LoanField::feesTaxable, 2, 2);
    addEditColumn(LoanField::fees, 0, 42);
    addEditColumn(LoanField::loanFee, 1, 42);
    addFieldCaption(page, LoanField::payTaxAndFeesUpfront, {columns[2], 42});
    QCheckBox* upfront = addFieldCheckBox(page, LoanField::payTaxAndFeesUpfront,
                                          QStringLiteral("At Signing"), {columns[2], 56, 84, 21});
    upfront->setAccessibleName(QStringLiteral("Tax and fees paid at signing"));
    addFieldCaption(page, LoanField::taxBase, {2, 88});
    addFieldList(page, LoanField::taxBase, {60, 83, 160, 21});
}

} // namespace

void CalculatorWindow::buildMainTab()
{
    mainPage = addPage(inputTabs, "mainPage", "Main");
    addFieldCaption(mainPage, LoanField::amount, {2, 29});
    loanAmountEdit = addFieldEdit(mainPage, LoanField::amount, {82, 24, 121, 21});
    addFieldCaption(mainPage, LoanField::term, {2, 59});
    termUnitList = addFieldList(mainPage, LoanField::termUnit, {83, 54, 73, 21});
    termEdit = addFieldEdit(mainPage, LoanField::term, {162, 54, 42, 21});
    addFieldCaption(mainPage, LoanField::rate, {2, 89});
    interestRateEdit = addFieldEdit(mainPage, LoanField::rate, {82, 84, 42, 21});
    addLabel(mainPage, "%", {129, 89});
    addFieldCaption(mainPage, LoanField::start, {2, 119});
    startDatePicker = addFieldDatePicker(mainPage, LoanField::start, {82, 114, 90, 21});
    extrasTabs = addTabs(mainPage, "extrasTabs", {224, 8, 272, 132}, TabStyle::flatButtons);
    buildAdditionalPayments();
    buildMiscellaneous();
    buildDealPage(extrasTabs);
}

void CalculatorWindow::buildAdditionalPayments()
{
    QWidget* page = additionalPaymentsPage =
        addPage(extrasTabs, "additionalPaymentsPage", "Additional Payments");
    extraMonthlyEdit = addExtrasRow(page, LoanField::extraMonthly, 0);
    extraYearlyEdit = addExtrasRow(page, LoanField::extraYearly, 1);
    extraMonthList = addFieldList(page, LoanField::extraMonth, {180, 30, 67, 21});
    extraOnceEdit = addExtrasRow(page, LoanField::extraOnce, 2);
    extraOnceDatePicker = addFieldDatePicker(page, LoanField::extraOnceDate, {179, 57, 84, 21});
}

void CalculatorWindow::buildMiscellaneous()
{
    QWidget* page = miscellaneousPage = addPage(extrasTabs, "miscellaneousPage", "Miscellaneous");
    downPaymentEdit = addExtrasRow(page, LoanField::down, 0);
    tradeInEdit = addExtrasRow(page, LoanField::tradeIn, 1);
    salesTaxEdit = addExtrasRow(page, LoanField::tax, 2);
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
    new GridCopy(scheduleGrid);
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
        addTextLabel(clientArea, "companyLinkLabel", "", {186, 518}, clientArea->width() - 186 - 8);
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
    std::vector<QWidget*> order = {
        computeButton,    inputTabs,       loanAmountEdit, termEdit,
        interestRateEdit, startDatePicker, termUnitList,   extrasTabs,
        extraMonthlyEdit, extraYearlyEdit, extraOnceEdit,  extraOnceDatePicker,
        extraMonthList,   downPaymentEdit, tradeInEdit,    salesTaxEdit,
    };
    // The deal's page after the Miscellaneous page, in the order its
    // controls were made.
    for (QWidget* control : extrasTabs->findChild<QWidget*>(QStringLiteral("dealPage"))
                                ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->focusPolicy() & Qt::TabFocus)
            order.push_back(control);
    order.insert(order.end(), {chartTabs, compareButton, resultTabs, scheduleGrid, showReportButton,
                               designReportButton, excelFormatButton});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// What a screen reader announces: each input by the caption beside it (the
// caption's label names the first input of its row in the table of fields,
// the others take its text), the grid by what it shows (the charts name
// themselves when built).
void CalculatorWindow::nameControls()
{
    for (const calc::LoanFieldRow& row : calc::loanFields()) {
        QWidget* control = ui_.control(row.field);
        const QString caption = QString::fromUtf8(row.caption.data(), row.caption.size());
        QLabel* label = captionLabel(control->parentWidget(), caption);
        if (label && !label->buddy())
            label->setBuddy(control);
        else
            control->setAccessibleName(caption);
    }
    scheduleGrid->setAccessibleName(QStringLiteral("Amortization schedule"));
}

} // namespace window
