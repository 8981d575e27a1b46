// The date and time separators of the default locale's short formats.
#include "platform/LocaleText.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(LocaleText, SeparatorsOfTheShortDateAndTimeFormats)
{
    // The default locale is process-wide, so it is saved here and put back after the loop.
    const QLocale saved;
    const struct {
        QLocale::Language language;
        QLocale::Territory territory;
        const char *date, *time;
    } cases[] = {
        {QLocale::French, QLocale::France, "/", ":"},
        {QLocale::German, QLocale::Germany, ".", ":"},
        {QLocale::English, QLocale::UnitedStates, "/", ":"},
        {QLocale::Dutch, QLocale::Netherlands, "-", ":"},
        {QLocale::Finnish, QLocale::Finland, ".", "."},
    };
    // Locale_DateSeparator and Locale_TimeSeparator read the default locale, so each case installs
    // its locale before the checks.
    for (const auto &c : cases) {
        const QLocale locale(c.language, c.territory);
        QLocale::setDefault(locale);
        // The trace prints the locale's actual short formats, because the separators are taken
        // from them.
        SCOPED_TRACE(locale.name().toStdString() + " " + locale.dateFormat(QLocale::ShortFormat).toStdString() + " "
                     + locale.timeFormat(QLocale::ShortFormat).toStdString());
        EXPECT_EQ(Mod_Vorlix::Locale_DateSeparator(), QString::fromLatin1(c.date));
        EXPECT_EQ(Mod_Vorlix::Locale_TimeSeparator(), QString::fromLatin1(c.time));
    }
    QLocale::setDefault(saved);
}
