// window_probe [empty | text | calculator [WINDOWS] | cycles [COUNT]]: shows
// an empty window, a window with one line of text, or the calculator window
// (and WINDOWS - 1 comparison windows), waits until it is on screen and every
// pending event (its first paint included) is handled, then prints its peak
// resident memory in kB and the processor time it has used so far in
// microseconds, and ends. "cycles" opens and closes COUNT comparison windows
// from the shown calculator window, one after another, and prints the
// resident memory left in use instead of the peak.
#include "window/CalculatorWindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace {

long residentKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key(field);
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').front().toLong();
    return -1;
}

void waitUntilExposed(const QWidget& widget)
{
    while (!widget.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
}

// Each comparison window is shown, then closed as a user closes it.
void openAndCloseComparisons(window::CalculatorWindow& calculator, int count)
{
    for (int i = 0; i < count; ++i) {
        calculator.openComparisonWindow();
        window::CalculatorWindow& comparison = *calculator.comparisonWindows().back();
        waitUntilExposed(comparison);
        comparison.close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

long processorMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval& t) { return t.tv_sec * 1'000'000L + t.tv_usec; };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const char* kind = argc > 1 ? argv[1] : "calculator";
    const int count = argc > 2 ? std::atoi(argv[2]) : 1;
    const bool cycles = std::strcmp(kind, "cycles") == 0;
    std::unique_ptr<QWidget> shown;
    if (std::strcmp(kind, "empty") == 0 || std::strcmp(kind, "text") == 0) {
        shown = std::make_unique<QWidget>();
        shown->resize(517, 533);
        // Text is what makes Qt read the system's font list, a cost every
        // window with a caption pays and an empty one does not.
        if (std::strcmp(kind, "text") == 0)
            new QLabel(QStringLiteral("Calvorin"), shown.get());
        shown->show();
    } else {
        auto calculator = std::make_unique<window::CalculatorWindow>();
        calculator->show();
        for (int i = 1; i < count && !cycles; ++i)
            calculator->openComparisonWindow();
        shown = std::move(calculator);
    }
    waitUntilExposed(*shown);
    if (cycles)
        openAndCloseComparisons(static_cast<window::CalculatorWindow&>(*shown), count);
    std::printf("%ld %ld\n", residentKilobytes(cycles ? "VmRSS:" : "VmHWM:"),
                processorMicroseconds());
    return 0;
}
