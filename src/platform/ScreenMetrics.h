// What the program needs to know of the screen: its size, for centring windows, and
// how many twips (1/1440 inch) one screen pixel stands for on each axis, from the
// screen's logical resolution.
#pragma once

#include <QSize>

namespace Mod_Vorlix {

// Available size of the primary screen in pixels; empty when there is no screen.
QSize Screen_Size();

// Twips per pixel down (15 at 96 dots per inch).
double TwipsPerPixelY();

} // namespace Mod_Vorlix
