#include "support/TestHost.h"

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <initializer_list>

namespace TestSupport {

void PinTestHost()
{
#ifdef VORLIX_TEST_FONTCONFIG
    // A test that runs a child under fonts of its own choosing (VORLIX_TEST_OWN_FONTS set)
    // keeps them; every other test process sees the suite's fonts only.
    if (std::getenv("VORLIX_TEST_OWN_FONTS") == nullptr) {
        ::setenv("FONTCONFIG_FILE", VORLIX_TEST_FONTCONFIG, 1);
        ::unsetenv("FONTCONFIG_PATH");
    }
#endif
    // the locale: "." as decimal separator, English texts of the C library
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("LANG", "C.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    std::setlocale(LC_ALL, "");
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // no desktop's theme, style, fonts or scaling; a test asks for a scale factor
    // itself (QT_SCALE_FACTOR) where it wants one
    for (const char *name : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_FONT_DPI",
                             "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                             "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "GTK_THEME"})
        ::unsetenv(name);
}

} // namespace TestSupport
