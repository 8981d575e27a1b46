// Scripted UiServices for tests: records every request and answers from queues,
// never showing a window and never waiting.
#pragma once

#include "platform/Ui.h"

#include <QList>
#include <QPageLayout>
#include <QPrinter>
#include <QStringList>
#include <deque>
#include <functional>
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
    // A printer dialog: accepted or not, and what the user chose on acceptance: the
    // range (nullopt keeps the preset one) and a PDF file to print to (a printer's
    // output), and the paper and orientation chosen (nullopt keeps the printer's). A
    // printer dialog without a scripted answer is cancelled.
    struct PrinterAnswer {
        bool accept = true;
        std::optional<QPrinter::PrintRange> range;
        QString pdfFile;
        std::optional<QPageLayout> layout = std::nullopt;
    };
    std::deque<PrinterAnswer> printerAnswers;

    // What was asked.
    QList<MsgBoxRequest> messages;
    QList<InputBoxRequest> inputs;
    QList<FileDialogRequest> fileDialogs;
    QList<PrintDialogRequest> printerDialogs;
    QList<QPrinter::PrintRange> printerPresets; // the range each printer dialog opened with
    QList<int> waits;
    // Called with each message box as it is asked (to note what is on screen then).
    std::function<void(const MsgBoxRequest &)> onMessage;
    // Called during each wait (what the user does meanwhile).
    std::function<void(int)> onWait;

    MsgResult messageBox(const MsgBoxRequest &request) override;
    bool inputBox(const InputBoxRequest &request, QString &answer) override;
    QString chooseFile(const FileDialogRequest &request) override;
    bool choosePrinter(const PrintDialogRequest &request, QPrinter &printer) override;
    void wait(int seconds) override;

private:
    UiServices *previous_;
};
