// The options' OK: the factors of the units chosen, and the main window told which
// units changed.
#include "dialogs/Frm_Options.h"

#include "dialogs/UnitLists.h"
#include "platform/EventInhibit.h"
#include "platform/Ui.h"
#include "dialogs/UnitLists.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>

void Frm_Options::Traiter_Units()
{
    using Mod_Vorlix::UnitList;
    // The main window's change handlers ignore the rewriting: the values still stand
    // for the same beam, so the results stay.
    const Mod_Vorlix::Inhibit_Guard inhibit;
    Mod_Vorlix::DoEvents();
    std::vector<UnitList> changed;
    for (int k = 0; k < Mod_Vorlix::UnitList_Count; ++k)
        if (m_lists[k]->currentIndex() != Saved_Options.Units[k])
            changed.push_back(UnitList(k));
    Mod_Vorlix::Set_UnitFactors(*this);
    if (Options_Client *w = MainWindow()) {
        for (const Mod_Vorlix::Type_UnitField &f : w->Options_UnitFields())
            if (f.Label && std::find(changed.begin(), changed.end(), f.List) != changed.end())
                f.Label->setText(Lst_Unit(f.List)->currentText());
        if (!changed.empty())
            w->Options_UnitsChanged(changed);
    }
    Mod_Vorlix::DoEvents();
}
