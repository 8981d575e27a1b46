// What the direct-data path of the file-data workflow stands for. Path_DirectData
// (app/Globals.h) is a file only in the state Named; in the other states it holds the
// text shown for them: "" (no file yet), the text of Msg_NewFile (a new file never
// saved) or of Msg_Untitled (a file that could not be read). The texts are for
// display: whoever needs to know whether there is a file asks the state.
// Path_DirectData and the state are set together, only through the functions below.
#pragma once

#include "app/Globals.h"

#include <QString>

namespace Mod_Vorlix {

// Read it freely; set it only through the functions below.
inline DirectDataState &DirectData_State = DataInUse.DirectDataKind;

void Set_DirectData_None();
void Set_DirectData_New();
void Set_DirectData_Named(const QString &path);
void Set_DirectData_Untitled();

// The state is Named: Path_DirectData is a file's path.
bool DirectData_IsFile();

} // namespace Mod_Vorlix
