/*
 * Stands in for the program's UI services while it lives: the constructor installs it through
 * Set_Ui and keeps what it replaced, and the destructor puts that back, so nested instances must
 * end in reverse order. Each request is appended to its list first, then answered from the front
 * of its queue.
 */
#include "support/UiFake.h"

ScriptedUi::ScriptedUi() : previous_(Set_Ui(this)) {}

ScriptedUi::~ScriptedUi()
{
    Set_Ui(previous_);
}

MsgResult ScriptedUi::messageBox(const MsgBoxRequest &request)
{
    messages.append(request);
    if (onMessage)
        onMessage(request);
    // With no answer queued, YesNo and YesNoCancel give Yes and every other button set gives Ok.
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
    // A queued nullopt is a Cancel, leaving answer unchanged.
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

bool ScriptedUi::choosePrinter(const PrintDialogRequest &request, QPrinter &printer)
{
    printerDialogs.append(request);
    // As the real dialog: the selection choice is preset when there is a selection.
    printer.setPrintRange(request.selection ? QPrinter::Selection : QPrinter::AllPages);
    // Recorded before any answer is taken, so even a cancelled or unscripted dialog shows the
    // range it opened with.
    printerPresets.append(printer.printRange());
    if (printerAnswers.empty())
        return false;
    const PrinterAnswer a = printerAnswers.front();
    printerAnswers.pop_front();
    if (!a.accept)
        return false;
    if (a.range)
        printer.setPrintRange(*a.range);
    if (!a.pdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(a.pdfFile);
    }
    if (a.layout)
        printer.setPageLayout(*a.layout);
    return true;
}

void ScriptedUi::wait(int seconds)
{
    waits.append(seconds);
    // onWait runs in place of the pause; nothing here sleeps.
    if (onWait)
        onWait(seconds);
}
