// Tools > Options: the options dialog and what follows it.
#include "mainwindow/Frm_Vorlix.h"

#include "startup/Frm_Options.h"
#include "app/Globals.h"
#include "mainwindow/Frm_Vorlix_Units.h"

#include <QLabel>

void Frm_Vorlix::Menu_Tools_Options_Click()
{
    Frm_Options &options = Frm_Options::Instance();
    options.Set_MainWindow(this);
    options.Form_Load();
    options.BackUp_Options();
    if (options.Show_Modal() == QDialog::Accepted)
        Options_Accepted();
}

void Frm_Vorlix::Options_Accepted()
{
    // The section given by its plates, computed again and drawn with the options now in
    // force; the command clears the buckling results first.
    if (!Mod_Vorlix::Inhibit_Events)
        Cmd_Dimensions_Click();
}

void Frm_Vorlix::Options_MethodChanged() { InitProcessInfo(); }

void Frm_Vorlix::Options_ShowMethod(const QString &caption) { Lbl_Method->setText(caption); }

void Frm_Vorlix::Options_ShowTolerance(const QString &text) { Lbl_Tolerance->setText(text); }

std::vector<Mod_Vorlix::Type_UnitField> Frm_Vorlix::Options_UnitFields()
{
    return Mod_Vorlix::Unit_Fields(*this);
}

void Frm_Vorlix::Options_LanguageChanged() { Show_Caption(); }

void Frm_Vorlix::Show_Caption()
{
    setWindowTitle(QString::fromLatin1(Mod_Vorlix::App_Title) + QStringLiteral(" - ")
                   + Mod_Vorlix::CurrentFileName);
}
