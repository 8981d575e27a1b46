/*
 * Gives the buckling mode's modal windows their shared parts: dialog set-up with its object name
 * and title, the File/Edit/? menu bar, centring on the primary screen, and context help chosen
 * from the focused control. Each function is independent and holds no state.
 */
#include "results/ModalDialog.h"

#include "platform/HelpViewer.h"
#include "platform/WidgetBuild.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace ModalDialog {

void Set_Up(QDialog &dialog, const char *name, const char *title)
{
    dialog.setObjectName(QString::fromLatin1(name));
    // Qt deletes the dialog when it closes, so it must be created with new and not used after
    // closing.
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.setModal(true);
    dialog.setWindowTitle(QString::fromUtf8(title));
}

Menus Build_Menus(QDialog &dialog, bool withPrint)
{
    using WindowBuild::NamedAction;
    using WindowBuild::NamedMenu;
    Menus m;
    m.Bar = new QMenuBar(&dialog);
    m.Bar->setObjectName(QStringLiteral("Menu_Bar"));
    m.File = NamedMenu(m.Bar, "Menu_File", "&File");
    // Without Print, m.Print stays nullptr and File holds Quit alone, with no separator.
    if (withPrint) {
        m.Print = NamedAction(m.File, "Menu_File_Print", "&Print");
        m.File->addSeparator();
    }
    m.Quit = NamedAction(m.File, "Menu_File_Quit", "&Quit");
    m.Edit = NamedMenu(m.Bar, "Menu_Edit", "&Edit");
    m.Copy = NamedAction(m.Edit, "Menu_Edit_Copy", "&Copy");
    m.Quid = NamedMenu(m.Bar, "Menu_Quid", "&?");
    m.Help = NamedAction(m.Quid, "Menu_Quid_Help", "&Help");
    return m;
}

void Centre_OnScreen(QWidget &window)
{
    // With no primary screen, the window stays where it is.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Example: an area 1920 wide at x 0 and a window 800 wide give x = (1920 - 800) / 2 = 560.
        window.move(area.x() + (area.width() - window.width()) / 2,
                    area.y() + (area.height() - window.height()) / 2);
    }
}

void Show_Help(const QWidget &window, QWidget *fallback)
{
    QWidget *focus = QApplication::focusWidget();
    // A focused widget counts only if its top-level window is this one; otherwise, or with no
    // focus, the fallback's help is shown.
    Mod_Vorlix::Show_ContextHelp(focus && focus->window() == &window ? focus : fallback);
}

} // namespace ModalDialog
