// Keys that choose among a list's items without typing into it.
#pragma once

class QKeyEvent;

namespace Mod_Vorlix {

// True for the keys that move the choice of a list (arrows, Page Up and Down, Home, End),
// open or close its drop-down (Alt+Down, Alt+Up, F4, Escape, Enter) or leave it (Tab):
// a user chooses with them, where typing is refused.
bool Is_ListChoiceKey(const QKeyEvent *event);

} // namespace Mod_Vorlix
