// Colours as the program writes them: 24-bit values 0xBBGGRR (blue in the high byte,
// red in the low byte). Every such value becomes a QColor here and nowhere else.
#pragma once

#include <QColor>

namespace Mod_Vorlix {

// 0x0000C0 is dark red, 0xC00000 dark blue, 0xFFFFC0 light cyan. Bits above the
// low 24 are ignored.
QColor Color_FromBGR(unsigned int bgr);

// The 0xBBGGRR value of a colour (its alpha is dropped).
unsigned int BGR_FromColor(const QColor &color);

} // namespace Mod_Vorlix
