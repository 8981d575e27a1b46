// Colours as the program writes them: 24-bit values 0xBBGGRR (blue in the high byte,
// red in the low byte). This is the one place they become QColor and back; QColor's
// own 0xRRGGBB reading would swap red and blue.
#pragma once

#include <QColor>
#include <cstdint>

namespace VbColor {

QColor fromBgr(std::uint32_t bgr);
std::uint32_t toBgr(const QColor &colour);

} // namespace VbColor
