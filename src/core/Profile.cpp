#include "core/Profile.h"

namespace Mod_Vorlix {
Type_Profile Profile;
} // namespace Mod_Vorlix
