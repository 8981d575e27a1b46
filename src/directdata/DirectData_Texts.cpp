/*
 * Returns the direct data editor's messages in French for the language code FR and in English for
 * any other code, choosing the text with a switch over Text.
 */
#include "directdata/DirectData_Texts.h"

#include "app/Language.h"

namespace DirectData_Texts {

QString Get(Text id, const QString &languageCode)
{
    // Any code other than FR, in any letter case, gives English: UK and DE both do.
    const bool fr = languageCode.compare(QLatin1String("FR"), Qt::CaseInsensitive) == 0;
    switch (id) {
    case Text::CellNotNumber:
        // The %1, %2 and %3 placeholders are left for the caller to fill with QString::arg.
        return fr ? QStringLiteral("Cette valeur n'est pas un nombre : page « %1 », ligne %2, colonne « %3 ». "
                                   "Le fichier n'a pas été enregistré.")
                  : QStringLiteral("This value is not a number: page \"%1\", row %2, column \"%3\". "
                                   "The file was not saved.");
    case Text::BoxNotNumber:
        return fr ? QStringLiteral("La valeur de %1 n'est pas un nombre. Le fichier n'a pas été enregistré.")
                  : QStringLiteral("The value of %1 is not a number. The file was not saved.");
    case Text::WriteFailed:
        return fr ? QStringLiteral("Le fichier n'a pas pu être enregistré :\n%1\n%2\n"
                                   "Le fichier précédent, s'il existe, est intact.")
                  : QStringLiteral("The file could not be saved:\n%1\n%2\n"
                                   "The previous file, if there is one, is unchanged.");
    case Text::AskSave:
        return fr ? QStringLiteral("Les données de « %1 » ne sont pas enregistrées.\n"
                                   "Les enregistrer ?\n\n"
                                   "Yes : enregistrer   No : abandonner les modifications   Cancel : revenir")
                  : QStringLiteral("The data of \"%1\" are not saved.\n"
                                   "Save them?\n\n"
                                   "Yes: save   No: discard the changes   Cancel: go back");
    case Text::ReplaceFile:
        return fr ? QStringLiteral("Le fichier %1 existe déjà. Le remplacer ?")
                  : QStringLiteral("The file %1 already exists. Replace it?");
    }
    // Reached only by a value outside the listed enumerators, which gives an empty text.
    return QString();
}

// Uses the language code in force at the moment of the call, so a change of language affects the
// next message.
QString Get(Text id) { return Get(id, Mod_Vorlix::Language_Code); }

} // namespace DirectData_Texts
