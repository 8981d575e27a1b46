// The main window's values that are shown in a display unit, each with its unit
// label and the unit list that governs it. When the options' OK changes a unit, every
// such value is rewritten in the new unit so that the internal value it stands for
// (displayed value x factor) stays the same; ratios and counts (x/L, nu, psi, the
// element count, mu_cr) have no unit and are not listed.
#pragma once

#include "model/Units.h"

#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace Mod_Vorlix {

struct Type_UnitField {
    UnitList List;
    QWidget *Value; // a text box, or an editable restraint list
    QLabel *Label;  // its unit label
};

// The text of a displayed value in another unit: `ratio` (old factor / new factor)
// times the number, in the display format. A text that is not a number is returned
// unchanged.
QString Convert_UnitText(const QString &text, double ratio);

// The text of a value control, and whether it holds a value to convert: a restraint
// list showing its free or fixed item holds none.
QString Value_Text(const QWidget *value);
bool Holds_Value(const QWidget *value);
void Set_ValueText(QWidget *value, const QString &text);

} // namespace Mod_Vorlix
