// window_probe [WINDOWS]: shows the calculator window (and WINDOWS - 1
// comparison windows) as calvorin does, waits for its first frame, prints its
// peak resident memory in kB and the processor time used so far in
// microseconds, and ends at once.
#include "FirstFrame.h"
#include "window/CalculatorWindow.h"
#include "window/ProgramIcon.h"

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(window::programIcon());
    const int windows = argc > 1 ? std::atoi(argv[1]) : 1;
    window::CalculatorWindow calculator;
    calculator.show();
    for (int i = 1; i < windows; ++i)
        calculator.openComparisonWindow();
    firstframe::reportFirstFrame(calculator);
}
