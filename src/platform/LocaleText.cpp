#include "platform/LocaleText.h"

#include <QLocale>

namespace Mod_Vorlix {

namespace {

// The first character of `format` after a field letter that is neither a field
// letter, a blank nor a quote; `fallback` when there is none.
QString Separator(const QString &format, const QString &fields, const QString &fallback)
{
    bool afterField = false;
    for (const QChar c : format) {
        if (fields.contains(c)) {
            afterField = true;
        } else if (afterField && !c.isSpace() && c != QLatin1Char('\'')) {
            return QString(c);
        }
    }
    return fallback;
}

} // namespace

QString Locale_DateSeparator()
{
    return Separator(QLocale().dateFormat(QLocale::ShortFormat), QStringLiteral("dMy"), QStringLiteral("/"));
}

QString Locale_TimeSeparator()
{
    return Separator(QLocale().timeFormat(QLocale::ShortFormat), QStringLiteral("hHmsaApt"), QStringLiteral(":"));
}

} // namespace Mod_Vorlix
