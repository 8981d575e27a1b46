/*
 * Holds the engine's shared failure status, message text and stop flag.
 */
#include "engine/EngineState.h"

namespace Mod_Vorlix {

int Err_Code = 0;
std::string Msg_Error;
bool StopProcess = false;

} // namespace Mod_Vorlix
