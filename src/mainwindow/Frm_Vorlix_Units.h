// The main window's values that are shown in a display unit (see dialogs/UnitLists.h).
#pragma once

#include "dialogs/UnitLists.h"

class Frm_Options;
class Frm_Vorlix;

namespace Mod_Vorlix {

// The 63 values shown in a unit: the fields of the field catalogue that have one, the
// moment results, then the fifteen restraint lists.
std::vector<Type_UnitField> Unit_Fields(Frm_Vorlix &window);

// Every unit label of the window shows the name of the unit chosen in `options`
// (after the defaults or a project file set the lists).
void Set_UnitLabels(Frm_Vorlix &window, const Frm_Options &options);

} // namespace Mod_Vorlix
