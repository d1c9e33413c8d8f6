#pragma once

#include "CaseName.h"
#include "sponsor/AdMessage.h"
#include "sponsor/AdView.h"

#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace sponsor {

inline void PrintTo(const AdMessage& ad, std::ostream* os)
{
    *os << "{" << ad.headline.toStdString() << " | " << ad.description.toStdString() << " | "
        << ad.urlText.toStdString() << "}";
}

} // namespace sponsor

namespace sponsor::test {

// A row of a test table; its name names the test and shows in failures.
struct NamedCase {
    const char* name;
};

inline std::ostream& operator<<(std::ostream& os, const NamedCase& row)
{
    return os << row.name;
}

// Runs the event loop until done() holds or the limit passes, so that a test
// that goes wrong fails instead of hanging. True when done() held.
template <typename Predicate>
bool waitUntil(Predicate done, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(limit);
    while (!done()) {
        if (!deadline.isActive())
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Runs the event loop for a while, for what must not happen in that time.
inline void runEventsFor(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

// The panel's labels as a test sees them.
class FakeAdView : public AdView {
public:
    void showAd(const AdMessage& ad) override { shown.push_back(ad); }

    std::vector<AdMessage> shown;
};

} // namespace sponsor::test
