#include "ActivationTracker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace window {

namespace {

// Only ordinary windows and non-modal dialogs take part; menus, drop-down
// lists, tooltips and modal boxes come and go without changing which
// window of the program is active.
bool takesPart(const QWindow* window)
{
    const Qt::WindowType type = window->type();
    return (type == Qt::Window || type == Qt::Dialog) && window->modality() == Qt::NonModal;
}

} // namespace

ActivationTracker::ActivationTracker(QObject* parent) : QObject(parent)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            &ActivationTracker::focusWindowChanged);
}

ActivationTracker& ActivationTracker::instance()
{
    static QPointer<ActivationTracker> tracker;
    if (!tracker)
        tracker = new ActivationTracker(qApp);
    return *tracker;
}

void ActivationTracker::track(QWidget* window, std::function<void()> onActivated)
{
    std::erase_if(tracked_, [](const Tracked& entry) { return entry.window.isNull(); });
    tracked_.push_back({window, std::move(onActivated)});
    window->installEventFilter(this);
}

ActivationTracker::Tracked* ActivationTracker::find(const QWindow* handle)
{
    for (Tracked& entry : tracked_)
        if (entry.window && entry.window->windowHandle() == handle)
            return &entry;
    return nullptr;
}

bool ActivationTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    for (Tracked& entry : tracked_) {
        if (entry.window != watched)
            continue;
        if (!entry.shown) {
            entry.shown = true;
            lastActive_ = entry.window->windowHandle();
            const auto onActivated = entry.onActivated;
            onActivated();
        }
        break;
    }
    return false;
}

void ActivationTracker::focusWindowChanged(QWindow* window)
{
    // No window: the focus went to another application.
    if (!window || !takesPart(window) || window == lastActive_)
        return;
    lastActive_ = window;
    if (Tracked* entry = find(window)) {
        const auto onActivated = entry->onActivated;
        onActivated();
    }
}

} // namespace window
