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

// A "VmHWM:" (peak) or "VmRSS:" (now) line of /proc/self/status, in kB.
inline long residentKilobytes(const char* field)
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

inline long processorMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval& t) { return t.tv_sec * 1'000'000L + t.tv_usec; };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

inline void waitUntilExposed(const QWidget& widget)
{
    while (!widget.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
}

// Prints the memory in kB and the processor time used so far in
// microseconds, and ends the process at once: the teardown stays out of
// instruction counts (valgrind --tool=callgrind).
[[noreturn]] inline void report(long memoryKilobytes)
{
    std::printf("%ld %ld\n", memoryKilobytes, processorMicroseconds());
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace firstframe
