// The main window's values that are shown in a display unit, each with its unit
// label and the unit list that governs it. When the options' OK changes a unit, the
// labels take the new unit's name and the values are shown in the new unit, standing
// for the same internal values (displayed value x factor); ratios and counts (x/L, nu,
// psi, the element count, mu_cr) have no unit and are not listed.
#pragma once

#include "model/Units.h"

class QLabel;
class QWidget;

namespace Mod_Vorlix {

struct Type_UnitField {
    UnitList List;
    QWidget *Value; // a text box, or an editable restraint list
    QLabel *Label;  // its unit label
};

} // namespace Mod_Vorlix
