/*
 * Each setter changes the state and Path_DirectData together, so the path holds a file's path only
 * in the Named state and a display text in every other state.
 */
#include "app/DirectDataPath.h"

#include "app/Globals.h"
#include "core/Messages.h"
#include "platform/TextHelpers.h"

namespace Mod_Vorlix {

void Set_DirectData_None()
{
    DirectData_State = DirectDataState::None;
    Path_DirectData.clear();
}

void Set_DirectData_New()
{
    DirectData_State = DirectDataState::New;
    Path_DirectData = QStr(Msg_NewFile);
}

void Set_DirectData_Named(const QString &path)
{
    DirectData_State = DirectDataState::Named;
    Path_DirectData = path;
}

void Set_DirectData_Untitled()
{
    DirectData_State = DirectDataState::Untitled;
    Path_DirectData = QStr(Msg_Untitled);
}

// Ask this rather than comparing the path with the display texts.
bool DirectData_IsFile() { return DirectData_State == DirectDataState::Named; }

} // namespace Mod_Vorlix
