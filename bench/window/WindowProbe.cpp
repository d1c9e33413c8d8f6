// window_probe [empty | text | calculator [WINDOWS]]: shows an empty window,
// a window with one line of text, or the calculator window (and WINDOWS - 1
// comparison windows), waits until it is
// on screen and every pending event (its first paint included) is handled,
// then prints its peak resident memory in kB and the processor time it has
// used so far in microseconds, and ends.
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

long peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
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
    const int windows = argc > 2 ? std::atoi(argv[2]) : 1;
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
        for (int i = 1; i < windows; ++i)
            calculator->openComparisonWindow();
        shown = std::move(calculator);
    }
    while (!shown->windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    std::printf("%ld %ld\n", peakResidentKilobytes(), processorMicroseconds());
    return 0;
}
