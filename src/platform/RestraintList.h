// Restraint lists: editable lists whose three items mean free, fixed and spring;
// a typed stiffness is the list's text with no item selected.
#pragma once

class QComboBox;

namespace Mod_Vorlix {

// The selected item as the restraint lists count it: the current item's index, or
// -1 when the list's text is not that item's text (a typed value) or nothing is
// selected. Qt keeps its current index while the user types, so read it here.
int ListIndex(const QComboBox *list);

// Rewrites the three items in the current language: Msg_Free, Msg_Fixed and
// Msg_Spring followed by "?". The selected item stays selected; a typed value
// (index -1) stays as the list's text. No change signal is raised, except that a
// RestraintCombo chooses its free, fixed or spring item again (RestraintCombo::
// SetItemTexts), which raises its click handling.
void Fill_RestraintList(QComboBox *list);

} // namespace Mod_Vorlix
