#include "ModalBoxes.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

namespace window {

namespace {

// The test's answers, each empty while the user answers.
struct Hooks {
    ModalBoxes::MessageHook message;
    ModalBoxes::ConfirmHook confirm;
    ModalBoxes::SaveQuestionHook saveQuestion;
    ModalBoxes::FileHook file;
};

Hooks& hooks()
{
    static Hooks installed;
    return installed;
}

int runBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon,
           QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Messages may quote what the user typed; it must never read as markup.
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

} // namespace

void ModalBoxes::showMessage(QWidget* parent, const QString& text)
{
    if (hooks().message) {
        hooks().message(parent, text);
        return;
    }
    runBox(parent, QGuiApplication::applicationDisplayName(), text, QMessageBox::NoIcon,
           QMessageBox::Ok);
}

bool ModalBoxes::confirm(QWidget* parent, const QString& text)
{
    if (hooks().confirm)
        return hooks().confirm(parent, text);
    return runBox(parent, QCoreApplication::translate("window::ModalBoxes", "Confirm"), text,
                  QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

ModalBoxes::SaveAnswer ModalBoxes::askToSave(QWidget* parent, const QString& text)
{
    if (hooks().saveQuestion)
        return hooks().saveQuestion(parent, text);
    const int answer =
        runBox(parent, QGuiApplication::applicationDisplayName(), text, QMessageBox::Question,
               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return SaveAnswer::save;
    return answer == QMessageBox::Discard ? SaveAnswer::discard : SaveAnswer::cancel;
}

QString ModalBoxes::askForFile(QWidget* parent, const FileQuestion& question)
{
    if (hooks().file)
        return hooks().file(parent, question);
    QFileDialog dialog(parent, question.title, question.suggested, question.filter);
    if (question.purpose == FileQuestion::Purpose::save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(question.defaultSuffix);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

void ModalBoxes::setMessageHook(MessageHook hook)
{
    hooks().message = std::move(hook);
}

void ModalBoxes::setConfirmHook(ConfirmHook hook)
{
    hooks().confirm = std::move(hook);
}

void ModalBoxes::setSaveQuestionHook(SaveQuestionHook hook)
{
    hooks().saveQuestion = std::move(hook);
}

void ModalBoxes::setFileHook(FileHook hook)
{
    hooks().file = std::move(hook);
}

} // namespace window
