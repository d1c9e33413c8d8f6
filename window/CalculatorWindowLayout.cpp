// How the calculator window uses the room it has: its client area scrolls
// when the window is smaller than its design size (a small screen, a large
// scale), and the results take the room of a window made larger, while the
// inputs stay where they were placed.
#include "CalculatorWindow.h"
#include "GrowingControls.h"
#include "LazyPage.h"
#include "ScreenPlacement.h"
#include "TotalsPage.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace window {

namespace {

using Shares = GrowingControls::Shares;

// The room a larger window gives: its width to every control that spans the
// client area; its height to the result tabs, the footer going to the
// bottom. While the input tabs show the charts, they take half the height
// and the controls between the tabs move down by as much; while they show
// inputs, they keep their height.
constexpr Shares spans = {0, 0, 1, 0};
constexpr Shares fills = {0, 0, 1, 1};
constexpr Shares toTheBottom = {0, 1, 0, 0};
constexpr Shares toTheBottomRight = {1, 1, 0, 0};

struct HeightShares {
    Shares inputs;
    Shares between;
    Shares besideBetween;
    Shares results;
};

HeightShares heightShares(bool chartsShow)
{
    const double charts = chartsShow ? 0.5 : 0;
    return {{0, 0, 1, charts}, {0, charts, 1, 0}, {1, charts, 0, 0}, {0, charts, 1, 1 - charts}};
}

// A frameless scroll area whose widget takes all the room it gives, and
// never less than the widget's minimum size. It takes no focus of its own:
// a click on its contents leaves the focus where it was, and the focus
// moving to a control scrolls the control into view.
QScrollArea* addScrollArea(QWidget* parent, const char* name, const QString& spokenName,
                           QWidget* contents)
{
    auto* scroller = new QScrollArea(parent);
    scroller->setObjectName(QString::fromLatin1(name));
    scroller->setAccessibleName(spokenName);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(contents);
    return scroller;
}

// The room the screen a window shows on gives its client area: the screen's
// available area less the window's frame. None before the window has a
// screen.
std::optional<QSize> roomOnScreen(const QWidget& window)
{
    const QScreen* shownOn = window.screen();
    if (!shownOn)
        return std::nullopt;
    return shownOn->availableGeometry().size() - (window.frameGeometry().size() - window.size());
}

} // namespace

void CalculatorWindow::buildClientArea(QSize designSize)
{
    clientArea_ = new QWidget;
    clientArea_->setObjectName(QStringLiteral("clientArea"));
    clientArea_->setMinimumSize(designSize);
    setCentralWidget(addScrollArea(this, "clientScrollArea", tr("Calculator"), clientArea_));
    growth_ = new GrowingControls(this);
    growth_->addRoot(*clientArea_, designSize);
}

void CalculatorWindow::growWithClientArea()
{
    const HeightShares shares = heightShares(false);
    growth_->add(*inputTabs_, *clientArea_, shares.inputs);
    growth_->add(*sponsorPanel_, *clientArea_, shares.between);
    for (QLabel* line : {adHeadline_, adDescription_, adUrlText_})
        growth_->add(*line, *sponsorPanel_, spans);
    growth_->add(*computeButton_, *clientArea_, shares.between);
    growth_->add(*compareButton_, *clientArea_, shares.besideBetween);
    growth_->add(*resultTabs_, *clientArea_, shares.results);
    growth_->add(*outOfDateNote_, *clientArea_, shares.between);
    for (QLabel* value : summaryValues_)
        growth_->add(*value, *resultTabs_, spans);
    growth_->add(*control<QLabel>("sponsorCreditLabel"), *clientArea_, toTheBottom);
    growth_->add(*companyLinkLabel_, *clientArea_, toTheBottom);
    connect(inputTabs_, &QTabWidget::currentChanged, this,
            &CalculatorWindow::shareHeightWithInputTabs);
}

void CalculatorWindow::shareHeightWithInputTabs()
{
    const HeightShares shares = heightShares(inputTabs_->currentWidget() == &graphPage_->page());
    growth_->setShares(*inputTabs_, shares.inputs);
    for (QWidget* between :
         std::initializer_list<QWidget*>{sponsorPanel_, computeButton_, outOfDateNote_})
        growth_->setShares(*between, shares.between);
    growth_->setShares(*compareButton_, shares.besideBetween);
    growth_->setShares(*resultTabs_, shares.results);
}

void CalculatorWindow::growCharts(QTabWidget& chartTabs)
{
    growth_->add(chartTabs, *inputTabs_, fills);
}

void CalculatorWindow::growSchedulePanel(QFrame& panel)
{
    growth_->add(panel, *resultTabs_, fills);
    growth_->add(*scheduleGrid_, panel, fills);
    growth_->add(*control<QPushButton>("excelFormatButton"), panel, toTheBottom);
    growth_->add(*control<QPushButton>("showReportButton"), panel, toTheBottomRight);
    growth_->add(*control<QPushButton>("designReportButton"), panel, toTheBottomRight);
}

// The Totals tab's contents, with the last computation's figures; they
// scroll where the tab is smaller than they are.
void CalculatorWindow::buildTotalsPage(QWidget& page)
{
    totalsPage_ = new TotalsPage(settings_);
    totalsPage_->setObjectName(QStringLiteral("totalsPage"));
    auto* fill = new QVBoxLayout(&page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(addScrollArea(&page, "totalsScrollArea", tr("Totals figures"), totalsPage_));
    schedulePage_->build();
    totalsPage_->followInTabOrder(control<QPushButton>("excelFormatButton"));
    connect(totalsPage_, &TotalsPage::findAffordableRequested, this,
            &CalculatorWindow::findAffordableAmount);
    connect(totalsPage_, &TotalsPage::useAffordableRequested, this,
            &CalculatorWindow::useAffordableAmount);
    if (totals_ && deal_)
        totalsPage_->showTotals(*totals_, *deal_);
    if (rowsDeletedSinceTotals_)
        totalsPage_->noteDeletedRows();
    totalsPage_->showOutOfDate(resultsOutOfDate_);
}

// The window grows by the menu bar, so that the client area keeps its size,
// but no larger than the screen's available area, where the client area
// scrolls. The menu bar is measured polished, in the fonts and margins the
// style and the desktop give it when it shows.
void CalculatorWindow::sizeToClientArea()
{
    ensurePolished();
    const QSize client = clientArea_->minimumSize();
    QSize wanted(client.width(), client.height() + menuBar()->heightForWidth(client.width()));
    if (const auto room = roomOnScreen(*this)) {
        // A window cut short takes the room of its vertical scroll bar too,
        // so that where the screen is wide enough it scrolls only one way.
        if (wanted.height() > room->height())
            wanted.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        wanted = wanted.boundedTo(*room);
    }
    resize(wanted);
}

// Once the window's frame is known: a window too large for the screen's
// available area is made smaller, its client area scrolling, then kept on
// the screen. A window that fits keeps its size.
void CalculatorWindow::fitOnScreen()
{
    if (const auto room = roomOnScreen(*this); room && room->expandedTo(size()) != *room)
        sizeToClientArea();
    keepOnScreen(*this);
}

} // namespace window
