// The main window's values shown in a display unit, for the options' unit change.
#include "mainwindow/Frm_Vorlix_Units.h"

#include "mainwindow/Frm_Vorlix.h"
#include "platform/RestraintCombo.h"
#include "dialogs/Frm_Options.h"

#include <QComboBox>
#include <QLabel>

namespace Mod_Vorlix {

std::vector<Type_UnitField> Unit_Fields(Frm_Vorlix &window)
{
    return window.Options_UnitFields();
}

void Set_UnitLabels(Frm_Vorlix &window, const Frm_Options &options)
{
    for (const Type_UnitField &f : Unit_Fields(window))
        if (f.Label)
            f.Label->setText(options.Lst_Unit(f.List)->currentText());
}

} // namespace Mod_Vorlix
