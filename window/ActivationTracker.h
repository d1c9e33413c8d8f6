#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <vector>

class QWidget;

namespace window {

// Tells a calculator window when it becomes the program's active window:
// when it is first shown, and when the focus comes to it from another
// non-modal window of the program. Coming back from another application to
// the same window, or closing a modal box or dialog, is no activation.
class ActivationTracker : public QObject {
    Q_OBJECT
public:
    // The one tracker of the running application.
    static ActivationTracker& instance();

    // Runs onActivated at each activation of the window while it exists.
    void track(QWidget* window, std::function<void()> onActivated);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tracked {
        QPointer<QWidget> window;
        std::function<void()> onActivated;
        bool shown = false;
    };

    explicit ActivationTracker(QObject* parent);
    void focusWindowChanged(QWindow* window);
    Tracked* find(const QWindow* handle);

    std::vector<Tracked> tracked_;
    QPointer<QWindow> lastActive_;
};

} // namespace window
