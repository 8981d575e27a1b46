// The main window's menus in one table: each menu and entry with its object name (the
// language texts find it by it and replace the built-in caption), whether it carries a
// mark, and the command it runs. The menu bar is built from the table and its
// commands are connected from it.
#include "mainwindow/Frm_Vorlix.h"

#include "dialogs/Frm_About.h"
#include "dialogs/MiniCalculette.h"
#include "platform/HelpViewer.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace {

using Command = void (*)(Frm_Vorlix &);

struct Menu_Row {
    enum Kind { Menu, Entry, Separator };
    Kind Row_Kind;
    // Object name; nullptr for a separator without one.
    const char *Name;
    // The built-in caption, shown until the language texts replace it.
    const char *Caption;
    QMenu *Frm_Vorlix::*MenuMember;    // a menu
    QAction *Frm_Vorlix::*EntryMember; // an entry, or a named separator
    // The entry carries a mark that its command follows.
    bool Checkable;
    // What an entry runs when triggered, or a menu when it is about to show.
    Command Run;
};

constexpr Menu_Row Menu(const char *name, const char *caption, QMenu *Frm_Vorlix::*member,
                        Command onShow = nullptr)
{
    return {Menu_Row::Menu, name, caption, member, nullptr, false, onShow};
}

constexpr Menu_Row Entry(const char *name, const char *caption, QAction *Frm_Vorlix::*member,
                         Command run, bool checkable = false)
{
    return {Menu_Row::Entry, name, caption, nullptr, member, checkable, run};
}

constexpr Menu_Row Separator(const char *name = nullptr, QAction *Frm_Vorlix::*member = nullptr)
{
    return {Menu_Row::Separator, name, nullptr, nullptr, member, false, nullptr};
}

// The help of the focused control of the window, else of the page in front.
void Context_Help(Frm_Vorlix &w)
{
    QWidget *focus = QApplication::focusWidget();
    Mod_Vorlix::Show_ContextHelp(focus && focus->window() == &w ? focus : w.Tab_Vorlix->currentWidget());
}

// In the order of the menu bar; an entry belongs to the menu above it.
const Menu_Row Menu_Table[] = {
    Menu("Menu_File", "&File", &Frm_Vorlix::Menu_File),
    Entry("Menu_File_New", "&New", &Frm_Vorlix::Menu_File_New,
          [](Frm_Vorlix &w) { w.Commands().Menu_File_New_Click(); }),
    Entry("Menu_File_Open", "&Open", &Frm_Vorlix::Menu_File_Open,
          [](Frm_Vorlix &w) { w.Commands().Menu_File_Open_Click(); }),
    Entry("Menu_File_Save", "&Save", &Frm_Vorlix::Menu_File_Save,
          [](Frm_Vorlix &w) { w.Document().Menu_File_Save_Click(); }),
    Entry("Menu_File_SaveAs", "Save &As...", &Frm_Vorlix::Menu_File_SaveAs,
          [](Frm_Vorlix &w) { w.Document().Menu_File_SaveAs_Click(); }),
    Separator("Menu_File_Separator", &Frm_Vorlix::Menu_File_Separator),
    Entry("Menu_File_SaveAsDefault", "Save As &Default", &Frm_Vorlix::Menu_File_SaveAsDefault,
          [](Frm_Vorlix &w) { w.Document().Menu_File_SaveAsDefault_Click(); }),
    Separator(),
    Entry("Menu_File_Quit", "&Quit", &Frm_Vorlix::Menu_File_Quit,
          [](Frm_Vorlix &w) { w.Startup().Menu_File_Quit_Click(); }),

    Menu("Menu_Edit", "&Edit", &Frm_Vorlix::Menu_Edit, [](Frm_Vorlix &w) { w.Commands().Menu_Edit_Click(); }),
    Entry("Menu_Edit_FileData", "&File Data", &Frm_Vorlix::Menu_Edit_FileData,
          [](Frm_Vorlix &w) { w.Commands().Menu_Edit_FileData_Click(); }),
    Entry("Menu_Edit_Results", "&Results", &Frm_Vorlix::Menu_Edit_Results,
          [](Frm_Vorlix &w) { w.Commands().Menu_Edit_Results_Click(); }),

    Menu("Menu_Tools", "&Tools", &Frm_Vorlix::Menu_Tools),
    Entry("Menu_Tools_External", "Proceed using File &Data", &Frm_Vorlix::Menu_Tools_External,
          [](Frm_Vorlix &w) { w.Commands().Menu_Tools_External_Click(); }, true),
    Separator(),
    Entry("Menu_Tools_Calculator", "&Calculator", &Frm_Vorlix::Menu_Tools_Calculator,
          [](Frm_Vorlix &w) { MiniCalculette::Show_Calculator(&w); }),
    Entry("Menu_Tools_FullScreen", "&Full Screen Display", &Frm_Vorlix::Menu_Tools_FullScreen,
          [](Frm_Vorlix &w) { w.Commands().Menu_Tools_FullScreen_Click(); }, true),
    Separator("Menu_Tools_Separator", &Frm_Vorlix::Menu_Tools_Separator),
    Entry("Menu_Tools_Options", "&Options", &Frm_Vorlix::Menu_Tools_Options,
          [](Frm_Vorlix &w) { w.Options_Link().Menu_Tools_Options_Click(); }),

    Menu("Menu_Quid", "&?", &Frm_Vorlix::Menu_Quid),
    Entry("Menu_Quid_Help", "&Help", &Frm_Vorlix::Menu_Quid_Help, Context_Help),
    Entry("Menu_Quid_About", "&About Vorlix...", &Frm_Vorlix::Menu_Quid_About,
          [](Frm_Vorlix &w) { Frm_About::Show_About(&w); }),
};

} // namespace

void Frm_Vorlix::Build_Menus()
{
    QMenu *menu = nullptr;
    for (const Menu_Row &row : Menu_Table) {
        QAction *entry = nullptr;
        switch (row.Row_Kind) {
        case Menu_Row::Menu:
            menu = menuBar()->addMenu(QString::fromUtf8(row.Caption));
            menu->setObjectName(QString::fromUtf8(row.Name));
            this->*row.MenuMember = menu;
            continue;
        case Menu_Row::Entry:
            entry = menu->addAction(QString::fromUtf8(row.Caption));
            entry->setCheckable(row.Checkable);
            break;
        case Menu_Row::Separator:
            entry = menu->addSeparator();
            break;
        }
        if (row.Name)
            entry->setObjectName(QString::fromUtf8(row.Name));
        if (row.EntryMember)
            this->*row.EntryMember = entry;
    }
}

void Frm_Vorlix::Wire_Menus()
{
    for (const Menu_Row &row : Menu_Table) {
        if (!row.Run)
            continue;
        const Command run = row.Run;
        if (row.Row_Kind == Menu_Row::Menu)
            connect(this->*row.MenuMember, &QMenu::aboutToShow, this, [this, run] { run(*this); });
        else
            connect(this->*row.EntryMember, &QAction::triggered, this, [this, run] { run(*this); });
    }
}
