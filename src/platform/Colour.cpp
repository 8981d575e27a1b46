#include "platform/Colour.h"

namespace Mod_Vorlix {

QColor Color_FromBGR(unsigned int bgr)
{
    return QColor(int(bgr & 0xFFu), int((bgr >> 8) & 0xFFu), int((bgr >> 16) & 0xFFu));
}

unsigned int BGR_FromColor(const QColor &color)
{
    const QColor c = color.toRgb();
    return unsigned(c.red()) | (unsigned(c.green()) << 8) | (unsigned(c.blue()) << 16);
}

} // namespace Mod_Vorlix
