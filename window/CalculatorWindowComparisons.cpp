// Comparison windows: opened beside their opener, freed when closed; and
// what closing a window asks first.
#include "CalculatorWindow.h"
#include "LoanDocument.h"
#include "ScreenPlacement.h"
#include "calc/LoanFields.h"

#include <QCloseEvent>
#include <QStyle>
#include <algorithm>

namespace window {

void CalculatorWindow::openComparisonWindow()
{
    auto comparison = std::make_unique<CalculatorWindow>(dependencies_);
    // Only the first window ends the program when it closes; the others go.
    comparison->setAttribute(Qt::WA_QuitOnClose, false);
    // The frame the new window will have is that of this one.
    const QSize frame = frameGeometry().size() - size();
    placeOnScreen(*this, {1, 1}, frameGeometry().size());
    placeOnScreen(*comparison, {frameGeometry().right() + 1, 1}, comparison->size() + frame);
    comparison->show();
    adoptComparison(std::move(comparison));
}

void CalculatorWindow::duplicateLoan()
{
    auto duplicate = std::make_unique<CalculatorWindow>(dependencies_);
    duplicate->setAttribute(Qt::WA_QuitOnClose, false);
    for (const calc::LoanFieldRow& row : calc::loanFields())
        duplicate->ui_.setFieldText(row.field, ui_.fieldText(row.field));
    // Its loan is this one's: nothing in it is worth saving until it changes.
    duplicate->loan_->takeAsUnchanged();
    // Each duplicate one title bar further down and right, so that all the
    // title bars show.
    const QWidget& last = comparisons_.empty() ? *this : *comparisons_.back();
    int titleBar = geometry().top() - frameGeometry().top();
    // Without a window manager the window has no frame: one of the style's
    // title bars still shows the windows below.
    if (titleBar <= 0)
        titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize frame = frameGeometry().size() - size();
    placeOnScreen(*duplicate, last.frameGeometry().topLeft() + QPoint(titleBar, titleBar),
                  duplicate->size() + frame);
    duplicate->show();
    duplicate->compute();
    adoptComparison(std::move(duplicate));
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

void CalculatorWindow::closeEvent(QCloseEvent* event)
{
    // Closing the first window ends the program, and closing a comparison
    // window frees it: either way each window that goes first asks what to do
    // with a loan or a layout that is not saved, once.
    const bool first = testAttribute(Qt::WA_QuitOnClose);
    const bool mayClose = closingAsAnswered_ ||
                          (first ? mayEndProgram() : loan_->maySaveChanges() && closeOwnDesigner());
    if (!mayClose) {
        event->ignore();
        return;
    }
    if (first)
        closeComparisonsAsAnswered();
    QMainWindow::closeEvent(event);
    if (!first)
        emit closedForGood();
}

bool CalculatorWindow::mayEndProgram()
{
    if (isVisible() && !loan_->maySaveChanges())
        return false;
    return closeOwnDesigner() &&
           std::all_of(comparisons_.begin(), comparisons_.end(),
                       [](const auto& comparison) { return comparison->mayEndProgram(); });
}

// Every window has answered for the program's end: the comparison windows
// close now, without asking again when the program's end closes the windows
// that are left.
void CalculatorWindow::closeComparisonsAsAnswered()
{
    for (const auto& comparison : comparisons_) {
        comparison->closeComparisonsAsAnswered();
        comparison->closingAsAnswered_ = true;
        comparison->close();
        comparison->closingAsAnswered_ = false;
    }
}

} // namespace window
