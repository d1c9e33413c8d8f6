#include "TfrmMain.h"

#include "ActivationTracker.h"
#include "ChartPoints.h"
#include "Controls.h"
#include "LocaleFormats.h"
#include "ModalBoxes.h"
#include "ScheduleModel.h"
#include "StackedAreaChart.h"
#include "calc/ComputeAction.h"
#include "calc/InputChecks.h"
#include "output/Report.h"

#include <QAreaSeries>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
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

const QColor chartRed(255, 0, 0);
const QColor chartGreen(0, 128, 0);
const QColor linkBlue(0, 0, 255);

// The summary's lines in the order of its figures: caption, value label,
// and the tops of both.
struct SummaryLine {
    const char* caption;
    const char* valueName;
    QLabel* TfrmMain::*value;
    int captionTop;
    int valueTop;
};
constexpr SummaryLine summaryLines[] = {
    {"Loan Ammount", "lLoanAmm", &TfrmMain::lLoanAmm, 40, 40},
    {"Loan Term", "lLoanTerm", &TfrmMain::lLoanTerm, 58, 56},
    {"Interest Rate", "lInterestRate", &TfrmMain::lInterestRate, 74, 72},
    {"Monthly Payment", "lMonthlyPayment", &TfrmMain::lMonthlyPayment, 88, 88},
    {"Total Interest To Be Paid", "lTotInterest", &TfrmMain::lTotInterest, 104, 104},
    {"Total Payment", "lTotPayment", &TfrmMain::lTotPayment, 120, 120},
    {"Down Payment", "lDownPayment", &TfrmMain::lDownPayment, 136, 136},
    {"Trade In Value", "lTradeIn", &TfrmMain::lTradeIn, 152, 152},
    {"Sales Tax", "lSalesTax", &TfrmMain::lSalesTax, 168, 168},
};

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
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
// window, not when the window itself loses the focus.
bool movesWithinWindow(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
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

TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent), settings_(formatSettingsFor(QLocale())), ui_(this),
      model_(std::make_unique<ScheduleModel>(tblTemp, settings_))
{
    setWindowTitle(QStringLiteral("Compute Amortization"));
    Report1 = new output::Report(this);
    setFont(formFont());
    resize(517, 533);
    move(414, 77);
    PageControl1 = addTabs(this, "PageControl1", {8, 8, 505, 171});
    buildMainTab();
    buildGraphTab();
    buildSponsorPanel();
    btnCompute = addButton(this, "btnCompute", "Compute Amortization", {8, 240, 393, 33}, true);
    btnCompare = addButton(this, "btnCompare", "Compare Loan", {408, 240, 105, 33}, true);
    tsAmortization = addTabs(this, "tsAmortization", {8, 280, 505, 233});
    buildSummaryTab();
    buildScheduleTab();
    buildFooter();
    orderTabStops();
    btnCompute->setFocus();
    FormCreate();
    connectEvents();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildMainTab()
{
    tsMain = addPage(PageControl1, "tsMain", "Main");
    addLabel(tsMain, "Loan Amount", {2, 29});
    edtLoanAmt = addEdit(tsMain, "edtLoanAmt", "10000", {82, 24, 121, 21});
    addLabel(tsMain, "Term", {2, 59});
    cbxTermType = addList(tsMain, "cbxTermType", {"per Month", "per Year"}, {83, 54, 73, 21});
    edtTerm = addEdit(tsMain, "edtTerm", "45", {162, 54, 42, 21});
    addLabel(tsMain, "Interest Rate", {2, 89});
    edtInterest = addEdit(tsMain, "edtInterest", "6", {82, 84, 42, 21});
    addLabel(tsMain, "%", {129, 89});
    addLabel(tsMain, "Start Date", {2, 119});
    dtpDateStart = addDatePicker(tsMain, "dtpDateStart", {82, 114, 90, 21});
    PageControl2 = addTabs(tsMain, "PageControl2", {224, 8, 272, 132}, TabStyle::flatButtons);
    buildAdditionalPayments();
    buildMiscellaneous();
}

void TfrmMain::buildAdditionalPayments()
{
    QWidget* page = tsAdditionalPayments =
        addPage(PageControl2, "tsAdditionalPayments", "Additional Payments");
    addLabel(page, "Montly Payment", {2, 9});
    edtAddMPay = addEdit(page, "edtAddMPay", "0", {106, 4, 70, 21});
    addLabel(page, "Specified Month", {2, 35});
    edtAddSpecMonth = addEdit(page, "edtAddSpecMonth", "0", {106, 30, 70, 21});
    cbxMonthPay = addList(
        page, "cbxMonthPay",
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"},
        {180, 30, 67, 21});
    addLabel(page, "Specified Date", {2, 61});
    edtAddSpec = addEdit(page, "edtAddSpec", "0", {106, 57, 70, 21});
    dtpDateSpec = addDatePicker(page, "dtpDateSpec", {179, 57, 84, 21});
}

void TfrmMain::buildMiscellaneous()
{
    QWidget* page = tsMiscellaneous = addPage(PageControl2, "tsMiscellaneous", "Miscellaneous");
    addLabel(page, "Down Payment", {2, 9});
    edtDownPay = addEdit(page, "edtDownPay", "0", {106, 4, 70, 21});
    addLabel(page, "Trade-in Value", {2, 35});
    edtTradeIn = addEdit(page, "edtTradeIn", "0", {106, 30, 70, 21});
    addLabel(page, "Sales Tax (%)", {2, 61});
    edtSalesTax = addEdit(page, "edtSalesTax", "0", {106, 57, 70, 21});
}

void TfrmMain::buildGraphTab()
{
    tsGraph = addPage(PageControl1, "tsGraph", "Graph");
    PageControl3 = addTabs(tsGraph, "PageControl3", {0, 0, 497, 143}, TabStyle::flatButtons);
    const auto addChart = [&](const char* page, const char* title, const char* name,
                              const QList<StackedAreaChart::Layer>& layers) {
        QWidget* tab = addPage(PageControl3, page, title);
        auto* chart = new StackedAreaChart(layers, settings_, tab);
        chart->setObjectName(QString::fromLatin1(name));
        auto* fill = new QVBoxLayout(tab);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(chart);
        return chart;
    };
    Chart1 = addChart("tsAmortizationChart", "Amortization", "Chart1",
                      {{"Principal", chartRed}, {"Interest", chartGreen}});
    Chart2 = addChart("tsRepaymentChart", "Repayment", "Chart2", {{"Repayment", chartGreen}});
    Chart2->chart()->legend()->hide();
    Series1 = Chart1->area(0);
    Series2 = Chart1->area(1);
    AreaSeries2 = Chart2->area(0);
}

void TfrmMain::buildSponsorPanel()
{
    Panel1 = addPanel(this, "Panel1", {8, 180, 505, 57});
    Panel1->setCursor(Qt::PointingHandCursor);
    const int width = Panel1->width() - 16;
    LAds1 = addTextLabel(Panel1, "LAds1", "Ads Headline", {8, 4}, width);
    LAds2 = addTextLabel(Panel1, "LAds2", "Ads Description", {8, 20}, width);
    LAdsURL = addTextLabel(Panel1, "LAdsURL", "Ads URL", {8, 36}, width);
    setTextColor(LAds1, Qt::black);
    setTextColor(LAds2, Qt::black);
    setTextColor(LAdsURL, linkBlue);
    adPanel_ = std::make_unique<sponsor::AdPanel>(static_cast<sponsor::AdView&>(*this));
}

void TfrmMain::buildSummaryTab()
{
    tsSummary = addPage(tsAmortization, "tsSummary", "Summary");
    for (const SummaryLine& line : summaryLines) {
        addLabel(tsSummary, line.caption, {8, line.captionTop}, formFont(13, true));
        this->*line.value = addTextLabel(tsSummary, line.valueName, "0", {200, line.valueTop},
                                         tsAmortization->width() - 200 - 16);
    }
}

void TfrmMain::buildScheduleTab()
{
    tsSchedule = addPage(tsAmortization, "tsSchedule", "Amortization");
    Panel2 = addPanel(tsSchedule, "Panel2", {0, 4, 497, 197});
    DBGrid1 = new QTableView(Panel2);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setGeometry(0, 3, 489, 161);
    DBGrid1->setModel(model_.get());
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setWordWrap(false);
    QHeaderView* rows = DBGrid1->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 4);
    rows->setFixedWidth(12);
    // Columns as wide as their titles, and at least the width of ten digits.
    DBGrid1->horizontalHeader()->setMinimumSectionSize(64);
    DBGrid1->resizeColumnsToContents();
    Button3 = addButton(Panel2, "Button3", "Excel Format", {0, 167, 75, 25});
    Button1 = addButton(Panel2, "Button1", "Show Report", {320, 167, 75, 25});
    Button2 = addButton(Panel2, "Button2", "Design Report", {400, 167, 91, 25});
}

void TfrmMain::buildFooter()
{
    Label12 = addLabel(this, "Software Brought To You By:", {8, 518});
    Label12->setObjectName("Label12");
    lCompanyLink = addTextLabel(this, "lCompanyLink", "", {186, 518}, width() - 186 - 8);
    setTextColor(lCompanyLink, linkBlue);
    lCompanyLink->setCursor(Qt::PointingHandCursor);
    lCompanyLink->installEventFilter(this);
}

void TfrmMain::orderTabStops()
{
    QWidget* const order[] = {
        btnCompute,     PageControl1, edtLoanAmt, edtTerm,         edtInterest,  dtpDateStart,
        cbxTermType,    PageControl2, edtAddMPay, edtAddSpecMonth, edtAddSpec,   dtpDateSpec,
        cbxMonthPay,    edtDownPay,   edtTradeIn, edtSalesTax,     PageControl3, btnCompare,
        tsAmortization, DBGrid1,      Button1,    Button2,         Button3,
    };
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TfrmMain::connectEvents()
{
    ActivationTracker::instance().track(this, [this] { FormActivate(); });
    connect(btnCompute, &QPushButton::clicked, this, &TfrmMain::btnComputeClick);
    connect(btnCompare, &QPushButton::clicked, this, &TfrmMain::btnCompareClick);
    connect(Button3, &QPushButton::clicked, this, &TfrmMain::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TfrmMain::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmMain::Button2Click);
    edtTerm->installEventFilter(this);
    connect(cbxTermType, &QComboBox::currentIndexChanged, this, &TfrmMain::cbxTermTypeChange);
    connect(cbxMonthPay, &QComboBox::currentIndexChanged, this, &TfrmMain::cbxTermTypeChange);
    DBGrid1->installEventFilter(this);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { tblTemp.moveTo(current.row()); });
    connect(model_.get(), &ScheduleModel::cursorRowChanged, DBGrid1, &QTableView::selectRow);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtTerm && event->type() == QEvent::FocusOut &&
        movesWithinWindow(*static_cast<QFocusEvent*>(event)))
        edtTermExit();
    if (watched == lCompanyLink && isLeftClick(*event))
        lCompanyLinkClick();
    if (watched == DBGrid1 && isCtrlDelete(*event)) {
        DBGrid1DeleteRecord();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

calc::LoanChoices TfrmMain::loanChoices() const
{
    calc::LoanChoices choices;
    choices.termType = static_cast<calc::TermType>(cbxTermType->currentIndex());
    choices.monthPay = cbxMonthPay->currentIndex();
    choices.dateStart = toDate(dtpDateStart->date());
    choices.dateSpec = toDate(dtpDateSpec->date());
    return choices;
}

void TfrmMain::FormCreate()
{
    const QDate today = QDate::currentDate();
    dtpDateStart->setDate(today);
    dtpDateSpec->setDate(today);
}

void TfrmMain::FormActivate()
{
    sponsor::FormActivate(configFile, *this, *adPanel_);
    emit activated();
}

void TfrmMain::lCompanyLinkClick()
{
    companyLink.lCompanyLinkClick();
}

void TfrmMain::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void TfrmMain::setCompanyLinkCaption(const QString& caption)
{
    lCompanyLink->setText(caption);
}

void TfrmMain::showAd(const sponsor::AdMessage& ad)
{
    LAds1->setText(ad.headline);
    LAds2->setText(ad.description);
    LAdsURL->setText(ad.urlText);
}

void TfrmMain::btnComputeClick()
{
    const auto summary = calc::btnComputeClick(ui_, loanChoices(), settings_, tblTemp);
    if (!summary)
        return;
    FillCharts();
    showSummary(*summary);
}

void TfrmMain::showSummary(const calc::Summary& summary)
{
    for (const calc::SummaryItem& item : summary)
        findChild<QLabel*>(toQString(item.label))->setText(toQString(item.value));
}

void TfrmMain::edtTermExit()
{
    calc::edtTermExit(ui_);
}

void TfrmMain::cbxTermTypeChange()
{
    calc::cbxTermTypeChange(ui_, settings_);
}

void TfrmMain::btnCompareClick()
{
    auto comparison = std::make_unique<TfrmMain>();
    // Only the first window ends the program when it closes; the others hide.
    comparison->setAttribute(Qt::WA_QuitOnClose, false);
    move(1, 1);
    comparison->move(1 + frameGeometry().width(), 1);
    comparison->show();
    comparisons_.push_back(std::move(comparison));
}

void TfrmMain::FillCharts()
{
    QList<QPointF> principal;
    QList<QPointF> interest;
    QList<QPointF> remaining;
    for (const PlottedRow& point : plotSchedule(tblTemp.rows())) {
        principal.append({point.x, point.principal});
        interest.append({point.x, point.interest});
        remaining.append({point.x, point.remaining});
    }
    Chart1->setPoints({principal, interest});
    Chart2->setPoints({remaining});
}

void TfrmMain::DBGrid1DeleteRecord()
{
    const QModelIndex selected = DBGrid1->currentIndex();
    if (!selected.isValid())
        return;
    tblTemp.moveTo(selected.row());
    if (ModalBoxes::confirm(this, QStringLiteral("Delete record?")))
        tblTemp.deleteCurrent();
}

void TfrmMain::Button3Click()
{
    output::Button3Click(ui_, tblTemp, settings_, exportFolder, openWorkbook);
}

output::ReportContext TfrmMain::reportContext()
{
    return {ui_, tblTemp, settings_, loanChoices().termType};
}

void TfrmMain::Button1Click()
{
    output::showReport(reportContext(), templateFile, *Report1,
                       [this](const output::FilledReport& report) { previewReport(report, this); });
}

void TfrmMain::Button2Click()
{
    if (!output::designReport(ui_, templateFile, *Report1))
        return;
    if (!designer_) {
        designer_ = std::make_unique<output::ReportDesigner>(*Report1, designerSettingsFile);
        // The program ends with its first calculator window, whatever
        // designer is still open.
        designer_->setAttribute(Qt::WA_QuitOnClose, false);
        connect(designer_.get(), &output::ReportDesigner::previewRequested, this,
                &TfrmMain::previewDesignedReport);
    }
    designer_->open();
}

void TfrmMain::previewDesignedReport()
{
    output::previewLayout(
        reportContext(), Report1->layout(),
        [this](const output::FilledReport& report) { previewReport(report, designer_.get()); });
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // Closing the first window ends the program: each open designer first
    // asks what to do with a layout that is not saved.
    if (testAttribute(Qt::WA_QuitOnClose) && !closeDesigners()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool TfrmMain::closeDesigners()
{
    if (designer_ && designer_->isVisible() && !designer_->close())
        return false;
    return std::all_of(comparisons_.begin(), comparisons_.end(),
                       [](const auto& comparison) { return comparison->closeDesigners(); });
}

} // namespace window
