// The separators of the locale's short date and time formats, taken out of its format
// patterns: the report writes its date and time field by field in its own order and
// needs only the character the user's locale puts between the fields.
#pragma once

#include <QString>

namespace Mod_Vorlix {

// The first character between the day, month and year fields of the default
// locale's short date format ("/" in French, "." in German); "/" when it has none.
QString Locale_DateSeparator();
// The first character between the hour and minute fields of its short time format;
// ":" when it has none.
QString Locale_TimeSeparator();

} // namespace Mod_Vorlix
