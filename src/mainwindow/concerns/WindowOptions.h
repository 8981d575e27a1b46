// The main window's side of Tools > Options: the dialog opened, what its OK changes
// here (the Options_Client the dialog acts on), the unit labels and the caption. One
// instance per window (Frm_Vorlix::Options_Link()); it reaches the controls through the
// window. It is a child of the window, so that the dialog finds the window it stands
// for (to place itself) and forgets it when the window goes.
#pragma once

#include "dialogs/Frm_Options.h"

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

class Frm_Vorlix;
class QLineEdit;

class Window_Options : public QObject, public Options_Client {
public:
    explicit Window_Options(Frm_Vorlix &window);
    Window_Options(const Window_Options &) = delete;
    Window_Options &operator=(const Window_Options &) = delete;

    // Every unit label names the unit chosen in the options dialog (as the window is
    // built; the defaults and a project file name them again as they set the units).
    void Show_UnitNames();
    // Saves the option state, shows the options dialog modally and, when it is left by
    // OK, clears the buckling results when the tolerance or the iteration limit changed
    // (the method clears them as the dialog applies it) and runs Options_Accepted. A
    // cancelled dialog changes nothing here.
    void Menu_Tools_Options_Click();
    // What follows an accepted options dialog (nothing while Inhibit_Events is set): in
    // the dimensions mode the section of the plates computed again and drawn, the
    // buckling results cleared only when the section's texts changed; in the other
    // modes the section drawn again. A unit change has already shown the held values
    // again; it clears nothing.
    void Options_Accepted();
    // The texts of the section computed from the plates: Iz, It, Iw, betaz, zS (2).
    QList<QLineEdit *> Section_Texts() const;
    // What the options' OK changes here (Options_Client).
    void Options_MethodChanged() override;
    void Options_ShowMethod(const QString &caption) override;
    void Options_ShowTolerance(const QString &text) override;
    std::vector<Mod_Vorlix::Type_UnitField> Options_UnitFields() override;
    // The values shown in the units of `lists` are shown again from their held
    // numbers, in the units now in force.
    void Options_UnitsChanged(const std::vector<Mod_Vorlix::UnitList> &lists) override;
    void Options_LanguageChanged() override;
    // The caption: the application title, " - " and CurrentFileName.
    void Show_Caption();

private:
    Frm_Vorlix &w;
};
