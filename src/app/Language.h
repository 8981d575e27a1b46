// The settings file (the language code) and the language files: reading, the
// language tables, the message table and the list of installed languages.
//
// None of these functions shows a window or ends the program. A failure returns
// false, leaves every table and path as it was, and puts its message in
// Mod_Vorlix::Msg_Error (English built-in texts: no language may be loaded yet).
// The caller shows it (fatal at start-up, a plain error after start-up).
#pragma once

#include "core/Messages.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Mod_Vorlix {

// --- language tables ---------------------------------------------------------------
constexpr int Lang_NbSections = 13; // language name, ten windows, messages, own messages
constexpr int Lang_NbEntries = 244 + Msg_OwnCount; // entries of a language file
constexpr int Lang_MsgSection = 11; // the messages section
constexpr int Lang_OwnMsgSection = 12; // the program's own messages

// The language in use. Owner: the reading below (start-up, and a language change from
// the options). Shared because every window takes its texts from it.
struct Type_LanguageTables {
    QString Code;                      // current language code, upper case
    QString Text[Lang_NbEntries + 1];  // entries from index 1; index 0 stays empty
    // index in Text of each section's first entry
    short SecStart[Lang_NbSections] = {1, 2, 67, 97, 100, 103, 121, 125, 126, 136, 142, 146, 245};
    // fixed entry count of each section
    short SecCount[Lang_NbSections] = {1, 65, 30, 3, 3, 18, 4, 1, 10, 6, 4, 99, Msg_OwnCount};
    short NbFormSec = 10;              // number of window sections (10)
};
extern Type_LanguageTables LanguageInUse;

inline QString &Language_Code = LanguageInUse.Code;
inline QString (&Lang_Text)[Lang_NbEntries + 1] = LanguageInUse.Text;
inline short (&Lang_SecStart)[Lang_NbSections] = LanguageInUse.SecStart;
inline short (&Lang_SecCount)[Lang_NbSections] = LanguageInUse.SecCount;
inline short &Lang_NbFormSec = LanguageInUse.NbFormSec;

// The n-th entry (from 1) of section k.
const QString &Lang_Entry(int k, int n);

// --- start-up pipeline ---------------------------------------------------------------
// Reads the code from the first line of Path_FileINI holding "LANGUAGE=", and checks
// that Path_App + "VORLIX_<code>.MSG" exists. Sets Language_Code and Path_FileMSG.
bool Read_Language();
// Reads the language file Path_FileMSG into the language tables (all or nothing).
// A file without the own-messages section loads with the program's own texts in
// English, and one line on standard error names it.
bool Read_FileMSG();

// The own messages in English, from the English language source at build time.
extern const char *const Own_MessagesEnglish[];
extern const int Own_MessagesEnglishCount;
// Copies the messages section into the 99 slots Lang_Messages and the own messages
// section into Own_Messages. Never fails.
void Load_Messages();
// The toolkit's own texts (the buttons of message boxes and dialogs, the edit menu of
// a text box) in the language Msg_QtLocale names, from the toolkit's translations; its
// own English when the locale is English, empty or not installed.
void Apply_QtTranslations();

// --- language change -----------------------------------------------------------------
// Rewrites the settings file atomically: every line holding "LANGUAGE=" becomes
// "LANGUAGE=<code>" (one is added when there is none, the file is created when it is
// missing); all other lines are kept; CR LF line ends. On failure the old file is
// untouched, and the message goes to Msg_Error and to *error when given.
bool Write_Language(const QString &code, QString *error = nullptr);

// A whole language change: reads and checks Path_App + "VORLIX_<code>.MSG", rewrites
// the settings file, then sets the tables, Language_Code and Path_FileMSG and loads
// the messages and the toolkit's texts; a name standing for "no file" (CurrentFileName
// or Path_DirectData holding Msg_Untitled, Msg_DefaultData, Msg_NewFile or
// Msg_NoDataFile) becomes the new language's. On failure nothing changes (old language, old settings file).
// The caller then chooses the help file and re-applies the window texts.
bool Change_Language(const QString &code, QString *error = nullptr);

// --- status lines ------------------------------------------------------------------
// A status line (the computation's comment) in the language in use: each piece that is
// one of the program's own messages, in the language in use or in any installed
// language, is written with the message of the language in use; any other text is
// kept as it is.
QString Status_InLanguage(const QString &line);
// The same for several lines, the installed languages read once.
QStringList Status_InLanguage(const QStringList &lines);

// --- installed languages -------------------------------------------------------------
struct LanguageItem {
    QString code; // "UK"
    QString name; // the language's own name, "English"
    // The list item: the code padded with blanks to four characters, then the name.
    QString item() const { return code.leftJustified(4, QLatin1Char(' ')) + name; }
};
// The languages whose files in Path_App are named exactly VORLIX_<code>.MSG (code of
// one to four upper-case letters or digits), sorted by file name. False, with
// "No language files VORLIX_*.MSG found", when there is none.
bool Load_LanguageList(QList<LanguageItem> *items);

} // namespace Mod_Vorlix
