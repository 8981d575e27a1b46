// Tools > Options: the options dialog and what follows it.
#include "mainwindow/Frm_Vorlix.h"

#include "startup/Frm_Options.h"
#include "startup/Globals.h"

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
    // The section computed from the plate dimensions is to be computed again here in
    // the new units; that computation clears the buckling results first, as done
    // here, and until it is part of the window the results are only cleared.
    if (!Mod_Vorlix::Inhibit_Events)
        InitProcessInfo();
}
