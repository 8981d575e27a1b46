// The separators of the locale's short date and time formats, which the original
// platform offered on their own and Qt only inside its format patterns.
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
