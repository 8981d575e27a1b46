// What the two modal windows of the buckling mode (the eigenvector table and the 3D
// view) share: how they are made, their menu bar, their place on the screen, their
// help, and how tests run them in place of exec().
#pragma once

#include <functional>

class QAction;
class QDialog;
class QMenu;
class QMenuBar;
class QWidget;

namespace ModalDialog {

// A modal dialog destroyed when it closes, with its object name and neutral title
// (the language texts replace it later).
void Set_Up(QDialog &dialog, const char *name, const char *title);

// The menu bar "Menu_Bar": File (Print, when asked, and a separator; Quit), Edit
// (Copy), ? (Help); each menu and entry with its object name.
struct Menus {
    QMenuBar *Bar = nullptr;
    QMenu *File = nullptr;
    QAction *Print = nullptr; // nullptr without Print
    QAction *Quit = nullptr;
    QMenu *Edit = nullptr;
    QAction *Copy = nullptr;
    QMenu *Quid = nullptr;
    QAction *Help = nullptr;
};
Menus Build_Menus(QDialog &dialog, bool withPrint);

// Centred in the available area of the primary screen.
void Centre_OnScreen(QWidget &window);

// The help of the control of `window` that has the focus, else that of `fallback`.
void Show_Help(const QWidget &window, QWidget *fallback);

// How a dialog of type D is shown modally: exec() unless a test puts a script in its
// place.
template <class D>
std::function<int(D &)> &Modal_Runner()
{
    static std::function<int(D &)> runner = [](D &dialog) { return dialog.exec(); };
    return runner;
}

} // namespace ModalDialog
