/*
 * Defines the three shared state objects that the header's references point into.
 */
#include "app/Globals.h"

namespace Mod_Vorlix {

Type_Workflow Workflow;
Type_Paths Paths;
Type_DataInUse DataInUse;

} // namespace Mod_Vorlix
