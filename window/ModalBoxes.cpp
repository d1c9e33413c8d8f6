#include "ModalBoxes.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

namespace window {

namespace {

ModalBoxes::MessageHook& messageHook()
{
    static ModalBoxes::MessageHook hook;
    return hook;
}

ModalBoxes::ConfirmHook& confirmHook()
{
    static ModalBoxes::ConfirmHook hook;
    return hook;
}

ModalBoxes::SaveQuestionHook& saveQuestionHook()
{
    static ModalBoxes::SaveQuestionHook hook;
    return hook;
}

ModalBoxes::FileHook& fileHook()
{
    static ModalBoxes::FileHook hook;
    return hook;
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
    if (messageHook()) {
        messageHook()(parent, text);
        return;
    }
    runBox(parent, QGuiApplication::applicationDisplayName(), text, QMessageBox::NoIcon,
           QMessageBox::Ok);
}

bool ModalBoxes::confirm(QWidget* parent, const QString& text)
{
    if (confirmHook())
        return confirmHook()(parent, text);
    return runBox(parent, QStringLiteral("Confirm"), text, QMessageBox::Question,
                  QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

ModalBoxes::SaveAnswer ModalBoxes::askToSave(QWidget* parent, const QString& text)
{
    if (saveQuestionHook())
        return saveQuestionHook()(parent, text);
    const int answer =
        runBox(parent, QGuiApplication::applicationDisplayName(), text, QMessageBox::Question,
               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return SaveAnswer::save;
    return answer == QMessageBox::Discard ? SaveAnswer::discard : SaveAnswer::cancel;
}

QString ModalBoxes::askForFile(QWidget* parent, const FileQuestion& question)
{
    if (fileHook())
        return fileHook()(parent, question);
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
    messageHook() = std::move(hook);
}

void ModalBoxes::setConfirmHook(ConfirmHook hook)
{
    confirmHook() = std::move(hook);
}

void ModalBoxes::setSaveQuestionHook(SaveQuestionHook hook)
{
    saveQuestionHook() = std::move(hook);
}

void ModalBoxes::setFileHook(FileHook hook)
{
    fileHook() = std::move(hook);
}

} // namespace window
