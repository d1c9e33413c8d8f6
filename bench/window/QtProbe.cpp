// qt_probe [empty | text]: the reference for the calculator's start-up, a
// program that links only Qt Widgets and shows a window of the calculator's
// size, empty or with one line of text; reports as window_probe does.
#include "FirstFrame.h"

#include <QLabel>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget shown;
    shown.resize(517, 533);
    // Text is what makes Qt read the system's font list, a cost every window
    // with a caption pays and an empty one does not.
    if (argc > 1 && std::strcmp(argv[1], "text") == 0)
        new QLabel(QStringLiteral("Calvorin"), &shown);
    shown.show();
    firstframe::waitUntilExposed(shown);
    firstframe::report(firstframe::residentKilobytes("VmHWM:"));
}
