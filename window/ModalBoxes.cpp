#include "ModalBoxes.h"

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

void ModalBoxes::setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

void ModalBoxes::setConfirmHook(ConfirmHook hook)
{
    confirmHook() = std::move(hook);
}

} // namespace window
