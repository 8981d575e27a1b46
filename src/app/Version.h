// The version line the splash screen, the about box and the batch window show.
#pragma once

#include "core/AppTitle.h"

#include <QString>

namespace Mod_Vorlix {

// Msg_VersionLabel, a blank, then major.minor.revision ("Version 1.0.11").
QString Version_Line(int major, int minor, int revision);
QString Version_Line();

} // namespace Mod_Vorlix
