/*
 * Builds the version text from Msg_VersionLabel, a blank and three dot-joined numbers; without
 * arguments it takes the App_ constants, giving the label then "1.0.0".
 */
#include "app/Version.h"

#include "core/Messages.h"
#include "platform/TextHelpers.h"

namespace Mod_Vorlix {

QString Version_Line(int major, int minor, int revision)
{
    return QStr(Msg_VersionLabel) + QLatin1Char(' ') + QString::number(major) + QLatin1Char('.') +
           QString::number(minor) + QLatin1Char('.') + QString::number(revision);
}

QString Version_Line() { return Version_Line(App_Major, App_Minor, App_Revision); }

} // namespace Mod_Vorlix
