#include "AdPanel.h"

#include <QRandomGenerator>
#include <limits>

namespace sponsor {

namespace {

constexpr int initialIntervalMs = 1000;

// The system generator draws fresh entropy for every call, so each pick is
// as good as one from a newly seeded generator, and uniform.
int pickIndex(int count)
{
    return static_cast<int>(QRandomGenerator::system()->bounded(count));
}

} // namespace

AdPanel::AdPanel(AdView& view, QString baseFolder, PageLimits limits, QObject* parent)
    : QObject(parent), view_(view), WebBrowserIklan_(std::move(baseFolder), limits)
{
    connect(&WebBrowserIklan_, &PageLoader::documentComplete, this, &AdPanel::pageCompleted);
    connect(&Timer1_, &QTimer::timeout, this, &AdPanel::rotateMessage);
    Timer1_.start(initialIntervalMs);
}

void AdPanel::activate(const Settings& settings)
{
    view_.showAd(settings.fallbackAd());
    setRotationSeconds(settings.rotateSeconds());
    WebBrowserIklan_.navigate(settings.AdPageUrl);
}

void AdPanel::setRotationSeconds(std::int32_t seconds)
{
    const qint64 ms = qint64{seconds} * 1000;
    if (ms <= 0 || ms > std::numeric_limits<int>::max()) {
        Timer1_.stop();
        return;
    }
    if (Timer1_.isActive() && Timer1_.interval() == ms)
        return;
    Timer1_.start(static_cast<int>(ms));
}

void AdPanel::pageCompleted(const QString& pageText)
{
    MTempIklan1_ = MessageList::fromPageText(pageText);
    showRandomMessage();
}

void AdPanel::showRandomMessage()
{
    const std::optional<int> count = MTempIklan1_.messageCount();
    if (!count) {
        view_.showAd(Settings::process().fallbackAd());
        return;
    }
    // A marker on the first line lists nothing to pick: keep what is shown.
    if (*count == 0)
        return;
    if (const std::optional<AdMessage> ad = splitAdLine(MTempIklan1_.line(pickIndex(*count))))
        view_.showAd(*ad);
}

void AdPanel::rotateMessage()
{
    if (MTempIklan1_.hasText())
        showRandomMessage();
}

} // namespace sponsor
