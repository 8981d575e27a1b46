/*
 * Converts between 0xBBGGRR values and Qt colours by shifting whole bytes in and out.
 */
#include "platform/Colour.h"

namespace Mod_Vorlix {

QColor ColourOf(BgrColour bgr)
{
    // 0x0000C0 gives QColor(192, 0, 0), dark red.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

BgrColour BgrOf(const QColor &colour)
{
    const QRgb rgb = colour.rgb();
    return BgrColour(qRed(rgb)) | (BgrColour(qGreen(rgb)) << 8) | (BgrColour(qBlue(rgb)) << 16);
}

} // namespace Mod_Vorlix
