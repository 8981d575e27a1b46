// Redraw of the loading page after a change of its data.
#include "mainwindow/Frm_Vorlix.h"

#include "startup/Globals.h"

void Frm_Vorlix::Refresh_LoadsDiagrams()
{
    if (Mod_Vorlix::Inhibit_Events)
        return;
    // The internal forces and Mmax follow the loads at once; validating the data
    // first and drawing the loads and diagram pictures join here when those exist.
    Calculer_Efforts();
}
