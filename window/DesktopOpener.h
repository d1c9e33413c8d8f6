#pragma once

#include <QString>
#include <functional>

class QObject;

namespace window {

// Hands a file to the desktop's opener (xdg-open), which starts the program
// the desktop has for it, and tells when that fails: the opener is missing,
// cannot start, or exits with an error (a desktop without a browser).
class DesktopOpener {
public:
    // The desktop's own, xdg-open.
    DesktopOpener();
    // `program` is looked for on the PATH unless it is a path.
    explicit DesktopOpener(QString program);

    // Starts the opener on `path` without waiting for it. `failed` runs when
    // the opener cannot open it: at once when it cannot start, otherwise when
    // it ends. The running opener belongs to `owner`: it is stopped, not what
    // it started, when `owner` goes.
    void open(const QString& path, QObject* owner, std::function<void()> failed) const;

private:
    QString program_;
};

} // namespace window
