/*
 * Turns a system error number into a reason for the user. Four common numbers get their text from
 * Msg_Text; any other uses the caller's text or, failing that, strerror.
 */
#include "platform/SystemReason.h"

#include "core/Messages.h"

#include <cerrno>
#include <cstring>

namespace Mod_Vorlix {

QString SystemReason(int error, const QString &systemText)
{
    switch (error) {
    case ENOENT:
        return QString::fromStdString(Msg_Text(Msg_NoSuchFile, "No such file or directory"));
    case EACCES:
        return QString::fromStdString(Msg_Text(Msg_PermissionDenied, "Permission denied"));
    case EPERM:
        return QString::fromStdString(Msg_Text(Msg_NotPermitted, "Operation not permitted"));
    case EISDIR:
        return QString::fromStdString(Msg_Text(Msg_IsAFolder, "Is a directory"));
    default:
        break;
    }
    // A text saying only "Unknown error" adds nothing, so strerror is asked instead.
    if (!systemText.isEmpty() && systemText != QLatin1String("Unknown error"))
        return systemText;
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace Mod_Vorlix
