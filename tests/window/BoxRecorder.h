#pragma once

#include "window/ModalBoxes.h"

#include <QStringList>

// Answers the window's modal boxes in place of a user, and keeps their texts.
class BoxRecorder {
public:
    BoxRecorder()
    {
        window::ModalBoxes::setMessageHook(
            [this](QWidget*, const QString& text) { messages << text; });
        window::ModalBoxes::setConfirmHook([this](QWidget*, const QString& text) {
            confirmations << text;
            return confirmAnswer;
        });
    }
    ~BoxRecorder()
    {
        window::ModalBoxes::setMessageHook({});
        window::ModalBoxes::setConfirmHook({});
    }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    QStringList messages;
    QStringList confirmations;
    bool confirmAnswer = true;
};
