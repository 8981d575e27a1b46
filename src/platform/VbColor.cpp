/*
 * Converts between the program's 0xBBGGRR colour integers and QColor by moving each byte to its
 * channel; 0x0000FF gives pure red.
 */
#include "platform/VbColor.h"

namespace VbColor {

QColor fromBgr(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

std::uint32_t toBgr(const QColor &colour)
{
    return std::uint32_t(colour.red()) | (std::uint32_t(colour.green()) << 8)
           | (std::uint32_t(colour.blue()) << 16);
}

} // namespace VbColor
