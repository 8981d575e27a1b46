// Why a file could not be read or written, as the user reads it.
#pragma once

#include <QString>

namespace Mod_Vorlix {

// The reason for the system error number `error`: the reasons users meet most (no such
// file, permission denied, an operation not permitted as on an immutable file or folder,
// a folder where a file was expected) in the language in use;
// any other in the system's words, `systemText` when it says more than "Unknown error".
QString SystemReason(int error, const QString &systemText = QString());

} // namespace Mod_Vorlix
