#include "platform/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace Mod_Vorlix {

namespace {
// 96 dots per inch when there is no screen to ask.
double TwipsPerPixel(double dpi) { return 1440.0 / (dpi > 0 ? dpi : 96.0); }
} // namespace

QSize Screen_Size()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

double TwipsPerPixelY()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return TwipsPerPixel(screen ? screen->logicalDotsPerInchY() : 0);
}

} // namespace Mod_Vorlix
