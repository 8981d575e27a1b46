// Context help: a small viewer of the program's help file, opened by F1 at the help
// context of the focused control.
//
// A help file "VRX_<code>.HLP" is one UTF-8 HTML document. Each help context n is an
// anchor <a name="ctxN"></a> at the start of its section; the document's top is the
// contents, shown for context 0 or for a context the file does not hold.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QImage;

class QTextBrowser;
class QToolButton;

namespace Mod_Vorlix {

// The help file the Help menus open, chosen at start-up and by a language change.
extern QString App_HelpFile;

// The program's help pictures, referenced from the help files as "picture:N".
void Set_HelpPictures(std::function<QImage(int)> pictures);

// Help context ids kept on widgets; 0 means none (the containers are asked next).
void Set_HelpContext(QWidget *widget, int context);
int HelpContext(const QWidget *widget);
// The context of a widget, or of the nearest container inside its window that has one.
int HelpContext_Of(const QWidget *widget);

// Opens the application's help file (App_HelpFile, chosen at start-up) at the help
// context of `focus` (F1 and every Help command).
void Show_ContextHelp(QWidget *focus);
// Lets F1 anywhere in the program open the context help. Safe to call more than once.
void Install_ContextHelp();

} // namespace Mod_Vorlix

// The help window: the help file with Back, Forward and Contents.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    static HelpViewer &instance();
    static bool Loaded();

    // Shows `file` at `context` (0: its top). A missing file is said in the window itself.
    // The window's own texts are those of the language in use.
    void Show_Help(const QString &file, int context);
    void Apply_Texts();

    QString Current_File() const { return m_file; }
    int Current_Context() const { return m_context; }
    bool File_Missing() const { return m_missing; }

    QTextBrowser *Txt_Help = nullptr;
    QToolButton *Cmd_Back = nullptr;
    QToolButton *Cmd_Forward = nullptr;
    QToolButton *Cmd_Contents = nullptr;

private:
    HelpViewer();
    static QPointer<HelpViewer> s_instance;
    QString m_file;
    int m_context = 0;
    bool m_missing = false;
};
