// Everything that can block on the user (message boxes, the input box, file dialogs,
// timed waits) goes through UiServices. The program installs the Qt implementation;
// tests install a scripted one (tests/support/UiFake.h) so that nothing ever waits on a
// modal window.
#pragma once

#include <QString>
#include <string>

class QPrinter;
class QWidget;

enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

struct MsgBoxRequest {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    QWidget *parent = nullptr;
};

struct InputBoxRequest {
    QString prompt;
    QString title;
    QString defaultText;
    QWidget *parent = nullptr;
};

// A file dialog as the program configures it.
struct FileDialogRequest {
    int mode = 1;          // 1 open (the file must exist), 2 save
    QString folder;        // initial folder
    QString filter;        // name pattern, e.g. "*.DAT" (matched in any letter case)
    QString defaultSuffix; // added to a typed name without extension, e.g. "DAT"
    QString defaultName;   // proposed file name
    QWidget *parent = nullptr;
};

// The printer dialog: no page range to choose; the selection choice is offered and
// preset when there is a selection.
struct PrintDialogRequest {
    bool selection = false;
    QWidget *parent = nullptr;
};

class UiServices {
public:
    virtual ~UiServices() = default;
    // Shows a modal message box and returns the button pressed (closing the box
    // counts as Cancel where there is one, else as Ok).
    virtual MsgResult messageBox(const MsgBoxRequest &request) = 0;
    // Asks for one line of text; false when the user cancels.
    virtual bool inputBox(const InputBoxRequest &request, QString &answer) = 0;
    // Shows a file dialog; returns the chosen path, or an empty text on cancel.
    virtual QString chooseFile(const FileDialogRequest &request) = 0;
    // Shows the printer dialog on `printer`. True when the user accepted: the printer is
    // then the one chosen, its range the whole document or (offered only with a
    // selection) the selection. False when cancelled: nothing is to be printed.
    virtual bool choosePrinter(const PrintDialogRequest &request, QPrinter &printer) = 0;
    // Waits the given number of seconds while windows repaint and events are handled.
    virtual void wait(int seconds) = 0;
};

// The services in use: the Qt implementation unless a test installed another.
UiServices &Ui();
// Installs `ui` (nullptr restores the Qt implementation); returns the previous one.
UiServices *Set_Ui(UiServices *ui);

namespace Mod_Vorlix {

// Title of every message box: the application title, followed by " (code)" when
// an error code is known (code not 0).
QString MsgTitle(int code = 0);

// Message box titled with MsgTitle(code).
MsgResult MsgBox(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, int code = 0, QWidget *parent = nullptr);

// Input box titled with the application title; false when the user cancels.
bool InputBox(const QString &prompt, const QString &defaultText, QString &answer,
              QWidget *parent = nullptr);

// Gives the event loop a turn, then shows a non-empty message in a plain box with
// an OK button titled with MsgTitle(code), then gives the event loop another turn.
// An empty message shows nothing.
void ShowError(const QString &message, int code = 0);
void ShowError(const std::string &message, int code = 0);

// Waits `seconds` while events are handled; 0 or less returns at once.
void Wait(int seconds);

// Gives the event loop one turn (repaints, clicks on Stop).
void DoEvents();

} // namespace Mod_Vorlix
