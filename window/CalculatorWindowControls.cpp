// The controls of the calculator window: its tabs and pages as designed, one
// builder per page, the pages that do not show at first built when they
// first show (the extras behind Additional Payments, graph, schedule,
// totals). The tab order and the names a screen reader announces are in
// CalculatorWindowSpoken.cpp.
#include "CalculatorWindow.h"
#include "ChartLabels.h"
#include "ChartsModule.h"
#include "CompareDealsWindow.h"
#include "Controls.h"
#include "FittingLabel.h"
#include "GridCopy.h"
#include "LazyPage.h"
#include "OutOfDate.h"
#include "ScheduleCharts.h"
#include "ScheduleModel.h"
#include "SharedColumnWidths.h"
#include "TotalsPage.h"
#include "WindowMenus.h"
#include "calc/LoanFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace window {

using calc::LoanField;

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
    int captionTop;
    int valueTop;
};
constexpr SummaryLine summaryLines[] = {
    {QT_TRANSLATE_NOOP("window::CalculatorWindow", "Loan Ammount"), "loanAmountValue", 40, 40},
    {QT_TRANSLATE_NOOP("window::CalculatorWindow", "Loan Term"), "loanTermValue", 58, 56},
    {QT_TRANSLATE_NOOP("window::CalculatorWindow", "Interest Rate"), "interestRateValue", 74, 72},
    {QT_TRANSLATE_NOOP("window::CalculatorWindow", "Monthly Payment"), "monthlyPaymentValue", 88,
     88},
    {QT_TRANSLATE_NOOP("window::CalculatorWindow", "Total Interest To Be Paid"),
     "totalInterestValue", 104, 104},
    {QT_TRANSLATE_NOOP("window::CalculatorWindow", "Total Payment"), "totalPaymentValue", 120, 120},
    {QT_TRANSLATE_NOOP("window::CalculatorWindow", "Down Payment"), "downPaymentValue", 136, 136},
    {QT_TRANSLATE_NOOP("window::CalculatorWindow", "Trade In Value"), "tradeInValue", 152, 152},
    {QT_TRANSLATE_NOOP("window::CalculatorWindow", "Sales Tax"), "salesTaxValue", 168, 168},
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

// The three rows of both pages of extras: the caption's top and its edit's.
constexpr std::pair<int, int> extrasRows[] = {{9, 4}, {35, 30}, {61, 57}};

// A row of a page of extras: the field's caption, and its edit beside it.
QLineEdit* addExtrasRow(QWidget* page, LoanField field, int row)
{
    const auto [captionTop, editTop] = extrasRows[row];
    addFieldCaption(page, field, {2, captionTop});
    return addFieldEdit(page, field, {106, editTop, 70, 21});
}

} // namespace

template <class Control> Control* CalculatorWindow::control(const char* name) const
{
    auto* found = findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        qFatal("The calculator window has no %s named %s", Control::staticMetaObject.className(),
               name);
    return found;
}

// The layout's code looks these up too.
template QFrame* CalculatorWindow::control<QFrame>(const char* name) const;
template QLabel* CalculatorWindow::control<QLabel>(const char* name) const;
template QPushButton* CalculatorWindow::control<QPushButton>(const char* name) const;
template QTabWidget* CalculatorWindow::control<QTabWidget>(const char* name) const;

void CalculatorWindow::buildControls()
{
    setFont(formFont());
    buildClientArea(clientSize);
    inputTabs_ = addTabs(clientArea_, "inputTabs", {8, 8, 505, 171});
    buildMainTab();
    buildGraphTab();
    buildSponsorPanel();
    computeButton_ = addButton(clientArea_, "computeButton", tr("Compute Amortization"),
                               {8, 240, 393, 33}, true);
    compareButton_ =
        addButton(clientArea_, "compareButton", tr("Compare Loan"), {408, 240, 105, 33}, true);
    connect(compareButton_, &QPushButton::clicked, this, &CalculatorWindow::openComparisonWindow);
    resultTabs_ = addTabs(clientArea_, "resultTabs", {8, 280, 505, 233});
    buildSummaryTab();
    buildScheduleTab();
    buildTotalsTab();
    buildFooter();
    buildOutOfDateNote();
    orderTabStops();
    nameAllTabs();
    setUpFields(*this);
    ui_.setPageBuilder([this] {
        miscellaneousPage_->build();
        dealPage_->build();
    });
    growWithClientArea();
}

void CalculatorWindow::buildMainTab()
{
    QWidget* page = addPage(inputTabs_, "mainPage", tr("Main"));
    addFieldCaption(page, LoanField::amount, {2, 29});
    addFieldEdit(page, LoanField::amount, {82, 24, 121, 21});
    addFieldCaption(page, LoanField::term, {2, 59});
    addFieldList(page, LoanField::termUnit, {83, 54, 73, 21});
    termEdit_ = addFieldEdit(page, LoanField::term, {162, 54, 42, 21});
    addFieldCaption(page, LoanField::rate, {2, 89});
    addFieldEdit(page, LoanField::rate, {82, 84, 42, 21});
    addLabel(page, QStringLiteral("%"), {129, 89});
    addFieldCaption(page, LoanField::start, {2, 119});
    addFieldDatePicker(page, LoanField::start, {82, 114, 90, 21});
    QTabWidget* extras = addTabs(page, "extrasTabs", {224, 8, 272, 132}, TabStyle::flatButtons);
    buildAdditionalPayments(extras);
    // The pages behind Additional Payments come when they first show, or
    // when one of their fields is first set, focused or looked at.
    miscellaneousPage_ =
        new LazyPage(*extras, "miscellaneousPage", tr("Miscellaneous"), [this](QWidget& page) {
            buildMiscellaneous(page);
            setUpBuiltPage(page);
        });
    dealPage_ = new LazyPage(*extras, "dealPage", tr("Deal"), [this](QWidget& page) {
        buildDeal(page);
        setUpBuiltPage(page);
    });
}

void CalculatorWindow::buildAdditionalPayments(QTabWidget* extras)
{
    QWidget* page = addPage(extras, "additionalPaymentsPage", tr("Additional Payments"));
    addExtrasRow(page, LoanField::extraMonthly, 0);
    addExtrasRow(page, LoanField::extraYearly, 1);
    addFieldList(page, LoanField::extraMonth, {180, 30, 67, 21});
    addExtrasRow(page, LoanField::extraOnce, 2);
    addFieldDatePicker(page, LoanField::extraOnceDate, {179, 57, 84, 21});
}

void CalculatorWindow::buildMiscellaneous(QWidget& page)
{
    addExtrasRow(&page, LoanField::down, 0);
    addExtrasRow(&page, LoanField::tradeIn, 1);
    addExtrasRow(&page, LoanField::tax, 2);
}

// The deal's page, laid out by layouts as a page beyond the first ones, its
// seven fields all in view at the page's fixed size in either language:
// the rebate and what is owed on the trade-in, short captions beside their
// fields, on the first line; the fees and whether they are paid at signing
// in four columns, each caption over its field and taking a second line
// where a translation is longer than its column; the tax base's list as
// wide as the page for its longest choice, under its caption.
void CalculatorWindow::buildDeal(QWidget& page)
{
    auto* rows = new QVBoxLayout(&page);
    rows->setContentsMargins(2, 0, 2, 0);
    rows->setSpacing(0);
    auto* adjustments = new QHBoxLayout;
    adjustments->setSpacing(4);
    rows->addLayout(adjustments);
    const auto addBeside = [&page, adjustments](LoanField field) {
        adjustments->addWidget(addFieldCaption(&page, field, {}));
        adjustments->addWidget(addFieldEdit(&page, field, {}), 1);
    };
    addBeside(LoanField::rebate);
    adjustments->addSpacing(4);
    addBeside(LoanField::tradeInOwed);
    auto* fees = new QGridLayout;
    fees->setHorizontalSpacing(4);
    fees->setVerticalSpacing(0);
    rows->addLayout(fees);
    const auto addCaption = [&page, fees](LoanField field, int column) {
        QLabel* caption = addFieldCaption(&page, field, {});
        caption->setWordWrap(true);
        fees->addWidget(caption, 0, column, Qt::AlignBottom);
    };
    int column = 0;
    for (const LoanField field : {LoanField::fees, LoanField::feesTaxable, LoanField::loanFee}) {
        addCaption(field, column);
        fees->addWidget(addFieldEdit(&page, field, {}), 1, column);
        fees->setColumnStretch(column++, 1);
    }
    addCaption(LoanField::payTaxAndFeesUpfront, column);
    fees->addWidget(addFieldCheckBox(&page, LoanField::payTaxAndFeesUpfront, tr("At Signing"), {}),
                    1, column);
    fees->setColumnStretch(column, 1);
    rows->addWidget(addFieldCaption(&page, LoanField::taxBase, {}));
    rows->addWidget(addFieldList(&page, LoanField::taxBase, {}));
    rows->addStretch(1);
}

void CalculatorWindow::buildGraphTab()
{
    graphPage_ = new LazyPage(*inputTabs_, "graphPage", tr("Graph"), [this](QWidget& page) {
        auto* charts = addTabs(&page, "chartTabs", {0, 0, 497, 143}, TabStyle::flatButtons);
        addPage(charts, "amortizationChartPage", tr("Amortization"));
        addPage(charts, "repaymentChartPage", tr("Repayment"));
        nameTabs(charts, tr("Charts"), {tr("Amortization graph"), tr("Repayment graph")});
        orderTabStops();
        buildCharts(page);
        growCharts(*charts);
    });
}

// The charts come from their module, loaded the first time the Graph tab
// shows; without it the tab says why.
void CalculatorWindow::buildCharts(QWidget& page)
{
    auto* amortizationPage = page.findChild<QWidget*>(QStringLiteral("amortizationChartPage"));
    QString error;
    const MakeScheduleCharts make = ChartsModule::entry(error);
    if (!make) {
        QLabel* why =
            addTextLabel(amortizationPage, "chartsError",
                         tr("The charts cannot be shown: ") + error, {8, 8}, page.width() - 16);
        why->setWordWrap(true);
        why->resize(why->width(), why->heightForWidth(why->width()));
        return;
    }
    charts_.reset(make(amortizationPage,
                       page.findChild<QWidget*>(QStringLiteral("repaymentChartPage")),
                       axisLabels(settings_)));
    if (!plotted_.empty())
        charts_->plot(plotted_);
    showChartsOutOfDate();
}

void CalculatorWindow::showChartsOutOfDate()
{
    if (!charts_)
        return;
    for (const char* name : {"amortizationChartPage", "repaymentChartPage"})
        fadeOutOfDate(*control<QWidget>(name), resultsOutOfDate_);
}

void CalculatorWindow::buildSponsorPanel()
{
    QFrame* panel = addPanel(clientArea_, "sponsorPanel", {8, 180, 505, 57});
    sponsorPanel_ = panel;
    panel->setCursor(Qt::PointingHandCursor);
    setSponsorFace(panel);
    const int width = panel->width() - 16;
    adHeadline_ = addTextLabel(panel, "adHeadline", tr("Ads Headline"), {8, 4}, width);
    adDescription_ = addTextLabel(panel, "adDescription", tr("Ads Description"), {8, 20}, width);
    adUrlText_ = addTextLabel(panel, "adUrlText", tr("Ads URL"), {8, 36}, width);
    setTextColor(adHeadline_, Qt::black);
    setTextColor(adDescription_, Qt::black);
    setTextColor(adUrlText_, linkBlue);
    adPanel_ = std::make_unique<sponsor::AdPanel>(static_cast<sponsor::AdView&>(*this));
}

void CalculatorWindow::buildSummaryTab()
{
    QWidget* page = addPage(resultTabs_, "summaryPage", tr("Summary"));
    for (const SummaryLine& line : summaryLines) {
        QLabel* caption =
            addLabel(page, tr(line.caption), {8, line.captionTop}, formFont(13, true));
        summaryValues_.push_back(addTextLabel(page, line.valueName, QStringLiteral("0"),
                                              {200, line.valueTop},
                                              resultTabs_->width() - 200 - 16));
        // The caption labels the figure for a screen reader.
        caption->setBuddy(summaryValues_.back());
    }
    describeSummary();
}

void CalculatorWindow::buildScheduleTab()
{
    schedulePage_ = new LazyPage(*resultTabs_, "schedulePage", tr("Amortization"),
                                 [this](QWidget& page) { buildSchedulePage(page); });
}

void CalculatorWindow::buildSchedulePage(QWidget& page)
{
    QFrame* panel = addPanel(&page, "schedulePanel", {0, 4, 497, 197});
    scheduleGrid_ = new QTableView(panel);
    scheduleGrid_->setObjectName(QStringLiteral("scheduleGrid"));
    scheduleGrid_->setGeometry(0, 3, 489, 161);
    scheduleGrid_->setModel(model_.get());
    scheduleGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows may be selected, to be copied together; Ctrl+Delete
    // deletes the current one.
    scheduleGrid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    scheduleGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    scheduleGrid_->setWordWrap(false);
    QHeaderView* rows = scheduleGrid_->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(scheduleGrid_->fontMetrics().height() + 4);
    rows->setFixedWidth(12);
    // Columns as wide as their titles, and at least the width of ten digits.
    scheduleGrid_->horizontalHeader()->setMinimumSectionSize(64);
    scheduleGrid_->resizeColumnsToContents();
    new SharedColumnWidths(*scheduleGrid_);
    scheduleGrid_->setAccessibleName(tr("Amortization schedule"));
    new GridCopy(scheduleGrid_);
    auto* excelFormat = addButton(panel, "excelFormatButton", tr("Excel Format"), {0, 167, 75, 25});
    auto* showReport = addButton(panel, "showReportButton", tr("Show Report"), {320, 167, 75, 25});
    auto* designReport =
        addButton(panel, "designReportButton", tr("Design Report"), {400, 167, 91, 25});
    chainTabStops({resultTabs_, scheduleGrid_, showReport, designReport, excelFormat});
    connect(excelFormat, &QPushButton::clicked, this, &CalculatorWindow::exportWorkbook);
    connect(showReport, &QPushButton::clicked, this, &CalculatorWindow::showReport);
    connect(designReport, &QPushButton::clicked, this, &CalculatorWindow::designReport);
    scheduleGrid_->installEventFilter(this);
    growSchedulePanel(*panel);
    connect(scheduleGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // The grid moves off a deleted row on its own; the table's
                // cursor already says which row took its place.
                if (!model_->removingRow())
                    scheduleTable_.moveTo(current.row());
            });
    connect(model_.get(), &ScheduleModel::cursorRowChanged, scheduleGrid_, &QTableView::selectRow);
    if (scheduleTable_.cursor() >= 0)
        scheduleGrid_->selectRow(scheduleTable_.cursor());
    greyOutOfDate(*scheduleGrid_, resultsOutOfDate_);
}

void CalculatorWindow::buildTotalsTab()
{
    totalsTab_ = new LazyPage(*resultTabs_, "totalsTab", tr("Totals"),
                              [this](QWidget& page) { buildTotalsPage(page); });
    connect(model_.get(), &QAbstractItemModel::rowsRemoved, this,
            &CalculatorWindow::noteDeletedRows);
}

void CalculatorWindow::buildFooter()
{
    addLabel(clientArea_, tr("Software Brought To You By:"), {8, 518})
        ->setObjectName(QStringLiteral("sponsorCreditLabel"));
    companyLinkLabel_ = addTextLabel(clientArea_, "companyLinkLabel", QString(), {186, 518},
                                     clientArea_->width() - 186 - 8);
    setTextColor(companyLinkLabel_, linkBlue);
    setSponsorFace(companyLinkLabel_);
    // Sized to its caption, so that its face and its click cover the
    // caption and not the empty room beside it.
    companyLinkLabel_->setMaximumWidth(companyLinkLabel_->width());
    companyLinkLabel_->setCursor(Qt::PointingHandCursor);
    companyLinkLabel_->installEventFilter(this);
}

// Beside the result tabs, clear of every other control: the results below
// stay, and this says that they no longer answer the inputs.
void CalculatorWindow::buildOutOfDateNote()
{
    QTabBar* tabs = resultTabs_->tabBar();
    const int left = resultTabs_->x() + tabs->sizeHint().width() + 8;
    auto* note = new FittingLabel(clientArea_);
    note->setObjectName(QStringLiteral("outOfDateNote"));
    note->setFont(formFont());
    note->setGeometry(left, resultTabs_->y(), resultTabs_->geometry().right() - 3 - left,
                      tabs->sizeHint().height());
    // Where a translation of the note is longer than the room, its short
    // form shows.
    note->setForms(
        {tr("The inputs changed: these results are out of date"), tr("Results out of date")});
    outOfDateNote_ = note;
    outOfDateNote_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    outOfDateNote_->hide();
}

// The menu bar's items run the slots the window's buttons run.
void CalculatorWindow::buildMenus()
{
    WindowMenus::Commands commands;
    commands.newWindow = [this] { openComparisonWindow(); };
    commands.compute = [this] { compute(); };
    commands.exportWorkbook = [this] { exportWorkbook(); };
    commands.showReport = [this] { showReport(); };
    commands.designReport = [this] { designReport(); };
    commands.exportCsv = [this] { exportScheduleCsv(); };
    commands.copySchedule = [this] { GridCopy::copyEveryRow(*model_); };
    commands.openCompanyLink = [this] { openCompanyLink(); };
    commands.duplicateLoan = [this] { duplicateLoan(); };
    commands.compareDeals = [this] { CompareDealsWindow::showFrom(*this); };
    menus_ = std::make_unique<WindowMenus>(*this, *loan_, std::move(commands),
                                           dependencies_.manualFolder, dependencies_.desktopOpener);
}

} // namespace window
