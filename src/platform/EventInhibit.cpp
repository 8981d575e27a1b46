/*
 * Defines the flag shared by all windows, clear until an Inhibit_Guard sets it.
 */
#include "platform/EventInhibit.h"

namespace Mod_Vorlix {

bool Inhibit_Events = false;

} // namespace Mod_Vorlix
