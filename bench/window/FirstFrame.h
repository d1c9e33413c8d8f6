#pragma once

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

// What the start-up probes measure: a process from its start to its first
// window on screen with every pending event (its first paint included)
// handled.
namespace firstframe {

inline long peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

inline long processorMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval& t) { return t.tv_sec * 1'000'000L + t.tv_usec; };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// Waits for the window's first frame, prints the peak resident memory in kB
// and the processor time used so far in microseconds, and ends the process
// at once: the teardown stays out of instruction counts (valgrind
// --tool=callgrind).
[[noreturn]] inline void reportFirstFrame(const QWidget& shown)
{
    while (!shown.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    std::printf("%ld %ld\n", peakResidentKilobytes(), processorMicroseconds());
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace firstframe
