#pragma once

#include "AdView.h"
#include "MessageList.h"
#include "PageLoader.h"
#include "PagesFolder.h"
#include "Settings.h"

#include <QObject>
#include <QTimer>
#include <cstdint>

namespace sponsor {

// The sponsored message panel of one calculator window: loads the configured
// page, shows a random message of its list and picks again at each tick of
// the rotation timer; shows the configured fallback texts when there is no
// list.
class AdPanel : public QObject {
    Q_OBJECT

public:
    explicit AdPanel(AdView& view, QString baseFolder = pagesFolder(), PageLimits limits = {},
                     QObject* parent = nullptr);

    // The panel's share of a window activation: the fallback texts, the
    // rotation interval, and a new request for the page.
    void activate(const Settings& settings);

    // 0 stops the timer, and so does an interval a timer cannot hold; the
    // interval it already has leaves the countdown running.
    void setRotationSeconds(std::int32_t seconds);

    void pageCompleted(const QString& pageText);
    void showRandomMessage();
    void rotateMessage();

    const MessageList& pageLines() const { return MTempIklan1_; }
    const QTimer& rotationTimer() const { return Timer1_; }
    PageLoader& pageLoader() { return WebBrowserIklan_; }

private:
    AdView& view_;
    PageLoader WebBrowserIklan_;
    MessageList MTempIklan1_;
    QTimer Timer1_;
};

} // namespace sponsor
