// window_probe [WINDOWS] | window_probe cycles COUNT: shows the calculator
// window (and WINDOWS - 1 comparison windows) as calvorin does, waits for its
// first frame, prints its peak resident memory in kB and the processor time
// used so far in microseconds, and ends at once. "cycles" then opens and
// closes COUNT comparison windows from it, one after another, and prints the
// resident memory left in use instead of the peak.
#include "FirstFrame.h"
#include "window/ApplicationStyle.h"
#include "window/CalculatorWindow.h"
#include "window/ProgramIcon.h"

#include <cstdlib>
#include <cstring>

namespace {

// Each comparison window is shown, then closed as a user closes it.
void openAndCloseComparisons(window::CalculatorWindow& calculator, int count)
{
    for (int i = 0; i < count; ++i) {
        calculator.openComparisonWindow();
        window::CalculatorWindow& comparison = *calculator.comparisonWindows().back();
        firstframe::waitUntilExposed(comparison);
        comparison.close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(window::programIcon());
    window::ApplicationStyle::install();
    const bool cycles = argc > 1 && std::strcmp(argv[1], "cycles") == 0;
    const int count = argc > (cycles ? 2 : 1) ? std::atoi(argv[cycles ? 2 : 1]) : 1;
    window::CalculatorWindow calculator;
    calculator.show();
    for (int i = 1; i < count && !cycles; ++i)
        calculator.openComparisonWindow();
    firstframe::waitUntilExposed(calculator);
    if (cycles)
        openAndCloseComparisons(calculator, count);
    firstframe::report(firstframe::residentKilobytes(cycles ? "VmRSS:" : "VmHWM:"));
}
