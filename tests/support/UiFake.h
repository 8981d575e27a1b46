// Scripted UiServices for tests: records every request and answers from queues,
// never showing a window and never waiting.
#pragma once

#include "platform/Ui.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <optional>

class ScriptedUi final : public UiServices {
public:
    // Installs itself for its lifetime and restores the previous services after.
    ScriptedUi();
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi &) = delete;
    ScriptedUi &operator=(const ScriptedUi &) = delete;

    // Answers, taken in order. A message box with no scripted answer returns its
    // first button (Ok or Yes); an input box without one is cancelled; a file
    // dialog without one is cancelled.
    std::deque<MsgResult> msgAnswers;
    std::deque<std::optional<QString>> inputAnswers; // nullopt = Cancel
    std::deque<QString> fileAnswers;                 // "" = Cancel

    // What was asked.
    QList<MsgBoxRequest> messages;
    QList<InputBoxRequest> inputs;
    QList<FileDialogRequest> fileDialogs;
    QList<int> waits;

    MsgResult messageBox(const MsgBoxRequest &request) override;
    bool inputBox(const InputBoxRequest &request, QString &answer) override;
    QString chooseFile(const FileDialogRequest &request) override;
    void wait(int seconds) override;

private:
    UiServices *previous_;
};
