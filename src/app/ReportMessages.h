// The report window's own messages, in English and French by the language code.
// Placed here until the language files hold a section of the program's own messages.
#pragma once

#include <QString>

namespace Mod_Vorlix {

enum class ReportMessage {
    SaveFailed,    // %1 the file, %2 the reason
    ReplaceFile,   // %1 the file
    PrintFailed,   // %1 the printer
};

// The text in the language `code` ("FR" French, any other English), or in the
// current language when `code` is empty.
QString Report_Message(ReportMessage message, const QString &code = QString());

} // namespace Mod_Vorlix
