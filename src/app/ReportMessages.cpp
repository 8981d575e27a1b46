/*
 * Chooses the report window's message text by language: French when the given code, or
 * Language_Code when the code is empty, equals "FR" in any letter case, and English otherwise. The
 * %1 and %2 placeholders are left for the caller to fill.
 */
#include "app/ReportMessages.h"

#include "app/Language.h"

namespace Mod_Vorlix {

QString Report_Message(ReportMessage message, const QString &code)
{
    // For example, "fr" gives French, an empty code with Language_Code "FR" gives French, and "DE"
    // gives English.
    const bool french = (code.isEmpty() ? Language_Code : code).compare(QLatin1String("FR"), Qt::CaseInsensitive) == 0;
    switch (message) {
    case ReportMessage::SaveFailed:
        return french ? QStringLiteral("Le rapport n'a pas pu être enregistré dans le fichier\n%1\n(%2).\n"
                                       "Un fichier existant de ce nom est resté tel qu'il était.")
                      : QStringLiteral("The report could not be saved to the file\n%1\n(%2).\n"
                                       "An existing file of that name was left as it was.");
    case ReportMessage::ReplaceFile:
        return french ? QStringLiteral("Le fichier\n%1\nexiste déjà. Voulez-vous le remplacer ?")
                      : QStringLiteral("The file\n%1\nalready exists. Do you want to replace it?");
    case ReportMessage::PrintFailed:
        return french ? QStringLiteral("Le rapport n'a pas pu être imprimé sur l'imprimante\n%1.")
                      : QStringLiteral("The report could not be printed on the printer\n%1.");
    }
    // Reached only for a value outside the three enumerators, and then gives an empty string.
    return QString();
}

} // namespace Mod_Vorlix
