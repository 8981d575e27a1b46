#include "support/UiFake.h"

ScriptedUi::ScriptedUi() : previous_(Set_Ui(this)) {}

ScriptedUi::~ScriptedUi()
{
    Set_Ui(previous_);
}

MsgResult ScriptedUi::messageBox(const MsgBoxRequest &request)
{
    messages.append(request);
    if (!msgAnswers.empty()) {
        MsgResult r = msgAnswers.front();
        msgAnswers.pop_front();
        return r;
    }
    switch (request.buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgResult::Yes;
    default:
        return MsgResult::Ok;
    }
}

bool ScriptedUi::inputBox(const InputBoxRequest &request, QString &answer)
{
    inputs.append(request);
    if (inputAnswers.empty())
        return false;
    std::optional<QString> a = inputAnswers.front();
    inputAnswers.pop_front();
    if (!a)
        return false;
    answer = *a;
    return true;
}

QString ScriptedUi::chooseFile(const FileDialogRequest &request)
{
    fileDialogs.append(request);
    if (fileAnswers.empty())
        return QString();
    QString a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
}

void ScriptedUi::wait(int seconds)
{
    waits.append(seconds);
}
