/*
 * Keeps the installed UiServices and builds the message helpers on it. Ui() returns the installed
 * services, or a Qt one created on first use. MsgBox, InputBox and Wait all go through Ui(), so
 * Set_Ui redirects every one of them.
 */
#include "platform/Ui.h"

#include "platform/UiQt.h"
#include "core/AppTitle.h"

#include <QCoreApplication>

namespace {
UiServices *g_ui = nullptr;

UiServices &qtUi()
{
    static QtUiServices ui;
    return ui;
}
} // namespace

UiServices &Ui()
{
    return g_ui ? *g_ui : qtUi();
}

UiServices *Set_Ui(UiServices *ui)
{
    // Returns the Qt services rather than null when none was installed, so handing the result back
    // to Set_Ui restores the earlier state.
    UiServices *previous = g_ui ? g_ui : &qtUi();
    g_ui = ui;
    return previous;
}

namespace Mod_Vorlix {

QString MsgTitle(int code)
{
    QString title = QString::fromLatin1(App_Title);
    if (code != 0)
        title += QStringLiteral(" (%1)").arg(code);
    return title;
}

MsgResult MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, int code, QWidget *parent)
{
    MsgBoxRequest request;
    request.text = text;
    request.title = MsgTitle(code);
    request.icon = icon;
    request.buttons = buttons;
    request.parent = parent;
    return Ui().messageBox(request);
}

bool InputBox(const QString &prompt, const QString &defaultText, QString &answer, QWidget *parent)
{
    InputBoxRequest request;
    request.prompt = prompt;
    request.title = MsgTitle();
    request.defaultText = defaultText;
    request.parent = parent;
    return Ui().inputBox(request, answer);
}

void ShowError(const QString &message, int code)
{
    // The event loop turns before anything else, even for an empty message, so pending repaints
    // show first.
    DoEvents();
    if (message.isEmpty())
        return;
    MsgBox(message, MsgButtons::Ok, MsgIcon::None, code);
    DoEvents();
}

void ShowError(const std::string &message, int code)
{
    ShowError(QString::fromStdString(message), code);
}

void Wait(int seconds)
{
    if (seconds <= 0)
        return;
    Ui().wait(seconds);
}

void DoEvents()
{
    // Without an application object there is no event loop, so nothing is done.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace Mod_Vorlix
