#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace window {

// Every modal box of the window goes through here, so that a test can
// answer it instead of a user.
class ModalBoxes {
public:
    enum class SaveAnswer { save, discard, cancel };
    // A file dialog's purpose, its title, the folder or name it suggests,
    // the kinds of file it lists ("Calvorin loans (*.loan)") and the suffix
    // it adds to a name saved without one.
    struct FileQuestion {
        enum class Purpose { open, save } purpose;
        QString title;
        QString suggested;
        QString filter;
        QString defaultSuffix;
    };

    using MessageHook = std::function<void(QWidget* parent, const QString& text)>;
    using ConfirmHook = std::function<bool(QWidget* parent, const QString& text)>;
    using SaveQuestionHook = std::function<SaveAnswer(QWidget* parent, const QString& text)>;
    using FileHook = std::function<QString(QWidget* parent, const FileQuestion& question)>;

    // The text, shown as plain text, with a single OK button.
    static void showMessage(QWidget* parent, const QString& text);
    // The text with OK and Cancel; true for OK.
    static bool confirm(QWidget* parent, const QString& text);
    // The text with Save, Discard and Cancel.
    static SaveAnswer askToSave(QWidget* parent, const QString& text);
    // The file the user chose, or an empty text when they cancelled. Saving
    // over an existing file is confirmed by the dialog.
    static QString askForFile(QWidget* parent, const FileQuestion& question);

    // Answer the boxes in place of the user; an empty hook brings the real
    // boxes back.
    static void setMessageHook(MessageHook hook);
    static void setConfirmHook(ConfirmHook hook);
    static void setSaveQuestionHook(SaveQuestionHook hook);
    static void setFileHook(FileHook hook);
};

} // namespace window
