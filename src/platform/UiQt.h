// The Qt implementation of UiServices: real modal boxes and dialogs.
#pragma once

#include "platform/Ui.h"

class QtUiServices final : public UiServices {
public:
    MsgResult messageBox(const MsgBoxRequest &request) override;
    bool inputBox(const InputBoxRequest &request, QString &answer) override;
    QString chooseFile(const FileDialogRequest &request) override;
    bool choosePrinter(const PrintDialogRequest &request, QPrinter &printer) override;
    void wait(int seconds) override;
};
