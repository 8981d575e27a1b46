// The direct data editor's own messages, the ones the language files have no place
// for yet, in every language the program ships (English for any other code).
#pragma once

#include <QString>

namespace DirectData_Texts {

enum class Text {
    // "%1" the page, "%2" the row, "%3" the column of a value that is not a number.
    CellNotNumber,
    // "%1" the general box (E or G) whose value is not a number.
    BoxNotNumber,
    // "%1" the path, "%2" the reason of a file that could not be written.
    WriteFailed,
    // "%1" the file (or the text of a new or untitled file) whose data are not saved;
    // asked with Yes (save), No (discard), Cancel.
    AskSave,
    // "%1" an existing file about to be replaced.
    ReplaceFile,
};

// The text for a language code ("UK", "FR"; any letter case).
QString Get(Text id, const QString &languageCode);
// The text in the current language.
QString Get(Text id);

} // namespace DirectData_Texts
