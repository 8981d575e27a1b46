// Colours as the program writes them: 24-bit values 0xBBGGRR, blue in the high byte
// and red in the low byte (0x0000C0 is dark red, 0xC00000 dark blue). Every
// conversion between such a value and a Qt colour goes through here.
#pragma once

#include <QColor>

#include <cstdint>

using BgrColour = std::uint32_t;

namespace Mod_Vorlix {

// The Qt colour of a 0xBBGGRR value; bits above the low 24 are ignored.
QColor ColourOf(BgrColour bgr);

// The 0xBBGGRR value of a Qt colour (its alpha is dropped).
BgrColour BgrOf(const QColor &colour);

} // namespace Mod_Vorlix
