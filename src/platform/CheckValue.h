// Check-box values as the program stores and tests them: 0 unticked, 1 ticked,
// 2 greyed. Qt numbers its states differently (PartiallyChecked is 1, Checked 2),
// so every read and write of a value goes through here, never through a cast.
#pragma once

class QCheckBox;

namespace Mod_Vorlix {

// 0 unticked, 1 ticked, 2 greyed.
int Chk_Value(const QCheckBox *box);

// Any value other than 0 counts as ticked, the greyed 2 included.
inline bool Chk_Ticked(const QCheckBox *box) { return Chk_Value(box) != 0; }

// Sets the value; a change raises the box's click handling (stateChanged), as a
// change made by the user does. Throws std::out_of_range for any value but 0, 1, 2.
// A greyed box goes back to two states once its value changes: the user can tick
// and untick it, never grey it.
void Set_ChkValue(QCheckBox *box, int value);

} // namespace Mod_Vorlix
