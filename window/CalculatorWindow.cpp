#include "CalculatorWindow.h"

#include "ActivationTracker.h"
#include "CalculatorWindowList.h"
#include "ChartPoints.h"
#include "LazyPage.h"
#include "LoanDocument.h"
#include "LocaleFormats.h"
#include "ModalBoxes.h"
#include "OutOfDate.h"
#include "ScheduleCharts.h"
#include "ScheduleModel.h"
#include "ScreenPlacement.h"
#include "TotalsPage.h"
#include "WindowMenus.h"
#include "calc/Affordability.h"
#include "calc/ComputeAction.h"
#include "calc/InputChecks.h"
#include "calc/LoanFields.h"
#include "calc/NumberReader.h"
#include "output/Report.h"
#include "output/ReportDesigner.h"
#include "translations/CalcTexts.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace window {

namespace {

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

// Whether the inputs add extra payments to the loan's own. An amount that
// does not read adds none here: the computation refuses it.
bool addsExtraPayments(const WindowFields& fields, const calc::FormatSettings& settings)
{
    using calc::LoanField;
    for (const LoanField extra :
         {LoanField::extraMonthly, LoanField::extraYearly, LoanField::extraOnce}) {
        long double amount = 0;
        if (calc::tryStrToFloat(fields.fieldText(extra), settings, amount) && amount != 0)
            return true;
    }
    return false;
}

} // namespace

CalculatorWindow::CalculatorWindow(WindowDependencies dependencies, QWidget* parent)
    : QMainWindow(parent), dependencies_(std::move(dependencies)),
      settings_(formatSettingsFor(QLocale())), ui_(this),
      model_(std::make_unique<ScheduleModel>(scheduleTable_, settings_)),
      report_(new output::Report(this))
{
    buildControls();
    loan_ = std::make_unique<LoanDocument>(*this, dependencies_.recentFilesSettings);
    buildMenus();
    sizeToClientArea();
    placeOnScreen(*this, {414, 77}, frameGeometry().size());
    computeButton_->setFocus();
    setCaption(tr("Compute Amortization"));
    connectEvents();
    CalculatorWindowList::instance().add(this);
}

CalculatorWindow::~CalculatorWindow() = default;

bool CalculatorWindow::isLoanInput(const QWidget* widget) const
{
    const auto fields = calc::loanFields();
    // A date picker's focus is on the edit inside it.
    return widget && std::any_of(fields.begin(), fields.end(), [&](const calc::LoanFieldRow& row) {
               const QWidget* input = ui_.builtControl(row.field);
               return input && (input == widget || input->isAncestorOf(widget));
           });
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    // The fields leave Enter to their window: in a field of the loan it
    // computes, as "Compute Amortization" does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        isLoanInput(QApplication::focusWidget())) {
        computeButton_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void CalculatorWindow::connectEvents()
{
    connect(loan_.get(), &LoanDocument::stateChanged, this, &CalculatorWindow::updateTitle);
    ActivationTracker::instance().track(this, [this] { applyConfiguration(); });
    connect(computeButton_, &QPushButton::clicked, this, &CalculatorWindow::compute);
    ui_.watch(this, [this] { markResultsOutOfDate(); });
    termEdit_->installEventFilter(this);
    for (const calc::LoanField list : {calc::LoanField::termUnit, calc::LoanField::extraMonth})
        connect(qobject_cast<QComboBox*>(ui_.control(list)), &QComboBox::currentIndexChanged, this,
                &CalculatorWindow::checkTermOnListChange);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == termEdit_ && event->type() == QEvent::FocusOut &&
        movesWithinWindow(*static_cast<QFocusEvent*>(event))) {
        // Choosing another tab hides the term's page, which takes the focus
        // away in the middle of the page switch; the check waits until the
        // switch is done, or it could not bring the term back into sight.
        if (!termEdit_->isVisible())
            QTimer::singleShot(0, this, &CalculatorWindow::checkTermOnExit);
        else
            checkTermOnExit();
    }
    if (watched == companyLinkLabel_ && isLeftClick(*event))
        openCompanyLink();
    if (watched == scheduleGrid_ && isCtrlDelete(*event)) {
        deleteSelectedRow();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The fields the user picks rather than types take their defaults: both
// dates today.
void CalculatorWindow::setPickedDefault(const calc::LoanFieldRow& row)
{
    if (row.kind != calc::FieldKind::real && row.kind != calc::FieldKind::integer)
        ui_.setFieldText(row.field, WindowFields::todaysDefault(row.field));
}

void CalculatorWindow::applyConfiguration()
{
    sponsor::applyConfiguration(dependencies_.configFile, *this, *adPanel_);
    emit activated();
}

void CalculatorWindow::openCompanyLink()
{
    dependencies_.companyLink.openCompanyLink();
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
        title += QStringLiteral(" - ") + literalWindowTitle(loan_->name()) + QStringLiteral("[*]");
    setWindowTitle(title);
    // Without a file the title has no place for the mark (Qt would warn).
    setWindowModified(!loan_->filePath().isEmpty() && loan_->isModified());
}

void CalculatorWindow::setCompanyLinkCaption(const QString& caption)
{
    companyLinkLabel_->setText(caption);
    companyLinkLabel_->adjustSize();
}

void CalculatorWindow::showAd(const sponsor::AdMessage& ad)
{
    adHeadline_->setText(ad.headline);
    adDescription_->setText(ad.description);
    adUrlText_->setText(ad.urlText);
}

void CalculatorWindow::compute()
{
    auto results = calc::computeLoan(ui_, settings_, scheduleTable_);
    if (!results) {
        markResultsOutOfDate();
        return;
    }
    fillCharts();
    // The summary's tooltips say where Totals shows these.
    totals_ = std::move(results->totals);
    deal_ = results->deal;
    showSummary(results->summary);
    rowsDeletedSinceTotals_ = false;
    if (totalsPage_)
        totalsPage_->showTotals(*totals_, *deal_);
    showResultsOutOfDate(false);
    lastOffer_ = std::move(results->offer);
    emit computed();
}

void CalculatorWindow::markResultsOutOfDate()
{
    // Before the first computation there are no results to doubt.
    if (!totals_ || resultsOutOfDate_)
        return;
    showResultsOutOfDate(true);
    // A screen reader says the note as it appears, wherever the focus is.
    QAccessibleEvent announcement(outOfDateNote_, QAccessible::Alert);
    QAccessible::updateAccessibility(&announcement);
}

void CalculatorWindow::showResultsOutOfDate(bool outOfDate)
{
    resultsOutOfDate_ = outOfDate;
    outOfDateNote_->setVisible(outOfDate);
    for (QLabel* value : summaryValues_)
        greyOutOfDate(*value, outOfDate);
    if (scheduleGrid_)
        greyOutOfDate(*scheduleGrid_, outOfDate);
    if (totalsPage_)
        totalsPage_->showOutOfDate(outOfDate);
    showChartsOutOfDate();
}

void CalculatorWindow::findAffordableAmount()
{
    // Whatever is refused, the last answer no longer goes with the budget
    // typed, and "Use this amount" must not take it.
    totalsPage_->clearAffordability();
    const auto budget = totalsPage_->readBudget(this);
    if (!budget)
        return;
    const auto terms = calc::readLoanInputs(ui_, settings_, calc::reading::affordability);
    if (!terms)
        return;
    const auto answer = calc::affordableLoan(*budget, *terms, settings_);
    if (const auto* failure = std::get_if<calc::ComputeFailure>(&answer)) {
        ModalBoxes::showMessage(this, translations::calcText(failure->message));
        return;
    }
    totalsPage_->showAffordability(std::get<calc::Affordability>(answer),
                                   addsExtraPayments(ui_, settings_));
}

void CalculatorWindow::useAffordableAmount()
{
    const QString amount = totalsPage_->affordableAmountText();
    if (amount.isEmpty())
        return;
    WindowFields::typeOver(qobject_cast<QLineEdit*>(ui_.control(calc::LoanField::amount)), amount);
    computeButton_->click();
}

// Each figure into the value label the summary names. A window without one
// is a fault of the program, which stops naming the label.
void CalculatorWindow::showSummary(const calc::Summary& summary)
{
    for (const calc::SummaryItem& item : summary) {
        const QString name = QString::fromUtf8(item.label.data(), item.label.size());
        auto* label = clientArea_->findChild<QLabel*>(name);
        if (!label)
            qFatal("The calculator window has no summary label %s", qPrintable(name));
        label->setText(translations::calcValue(item.value));
    }
    describeSummary();
}

void CalculatorWindow::checkTermOnExit()
{
    calc::checkTermOnExit(ui_);
}

void CalculatorWindow::checkTermOnListChange()
{
    calc::checkTermOnListChange(ui_, settings_);
}

void CalculatorWindow::fillCharts()
{
    plotted_ = plotSchedule(scheduleTable_.rows());
    if (charts_)
        charts_->plot(plotted_);
}

void CalculatorWindow::deleteSelectedRow()
{
    const QModelIndex selected = scheduleGrid_->currentIndex();
    if (!selected.isValid())
        return;
    scheduleTable_.moveTo(selected.row());
    if (ModalBoxes::confirm(this, tr("Delete record?")))
        scheduleTable_.deleteCurrent();
}

void CalculatorWindow::noteDeletedRows()
{
    rowsDeletedSinceTotals_ = true;
    if (totalsPage_)
        totalsPage_->noteDeletedRows();
}

void CalculatorWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Polished for the screen, the menu bar may have grown since the window
    // was made.
    if (!event->spontaneous() && !shownBefore_) {
        shownBefore_ = true;
        sizeToClientArea();
    }
    // The frame is known once the window is on the screen: it may take the
    // window past the screen's edge, or make it too large for the screen.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &CalculatorWindow::fitOnScreen);
}

} // namespace window
