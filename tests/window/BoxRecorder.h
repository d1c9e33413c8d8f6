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
        window::ModalBoxes::setSaveQuestionHook([this](QWidget*, const QString& text) {
            saveQuestions << text;
            return saveAnswers.isEmpty() ? saveAnswer : saveAnswers.takeFirst();
        });
        window::ModalBoxes::setFileHook(
            [this](QWidget*, const window::ModalBoxes::FileQuestion& question) {
                fileQuestions << question.title;
                return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
            });
    }
    ~BoxRecorder()
    {
        window::ModalBoxes::setMessageHook({});
        window::ModalBoxes::setConfirmHook({});
        window::ModalBoxes::setSaveQuestionHook({});
        window::ModalBoxes::setFileHook({});
    }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    QStringList messages;
    QStringList confirmations;
    bool confirmAnswer = true;
    // Questions about unsaved changes, answered in turn from saveAnswers,
    // then with saveAnswer.
    QStringList saveQuestions;
    QList<window::ModalBoxes::SaveAnswer> saveAnswers;
    window::ModalBoxes::SaveAnswer saveAnswer = window::ModalBoxes::SaveAnswer::discard;
    // The titles of the file dialogs, answered in turn from fileAnswers
    // (cancelled once it is empty).
    QStringList fileQuestions;
    QStringList fileAnswers;
};
