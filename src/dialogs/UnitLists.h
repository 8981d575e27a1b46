// The display units as the options window chooses them: the factors of the chosen
// items of its fifteen unit lists, and the main window's values shown in them. The
// units themselves (names, factors, lists) are model/Units.h.
#pragma once

#include "model/Units.h"

#include <QString>

class QComboBox;
class QLabel;
class QWidget;
class Frm_Options;

namespace Mod_Vorlix {

// A value of the main window shown in a display unit, with its unit label and the unit
// list that governs it. When the options' OK changes a unit, the labels take the new
// unit's name and the values are shown in the new unit, standing for the same internal
// values (displayed value x factor); ratios and counts have no unit and are not listed.
struct Type_UnitField {
    UnitList List;
    QWidget *Value; // a text box, or an editable restraint list
    QLabel *Label;  // its unit label
};


// The factor of a unit list's chosen item, in single precision. The lists of the
// options window always have an item chosen; a list without one gives 1 (the
// internal unit) rather than a factor that would turn every value into 0.
float ListFactor(const QComboBox *list);

// Sets the fifteen factors from the lists of an options window, in the order of
// Type_UnitFactors (the value's form: app/Options.h).
void Set_UnitFactors(const Frm_Options &options);

} // namespace Mod_Vorlix

namespace WindowBuild {

// A unit label for `list`, showing its built-in default unit until the window that
// holds it names the unit in force (Set_UnitLabels, as the window is built and
// whenever the units change).
QLabel *UnitLabel(QWidget *parent, const QString &name, Mod_Vorlix::UnitList list);

} // namespace WindowBuild
