#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace window {

// Every modal box of the window goes through here, so that a test can
// answer it instead of a user.
class ModalBoxes {
public:
    using MessageHook = std::function<void(QWidget* parent, const QString& text)>;
    using ConfirmHook = std::function<bool(QWidget* parent, const QString& text)>;

    // The text, shown as plain text, with a single OK button.
    static void showMessage(QWidget* parent, const QString& text);
    // The text with OK and Cancel; true for OK.
    static bool confirm(QWidget* parent, const QString& text);

    // Answer the boxes in place of the user; an empty hook brings the real
    // boxes back.
    static void setMessageHook(MessageHook hook);
    static void setConfirmHook(ConfirmHook hook);
};

} // namespace window
