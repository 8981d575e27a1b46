/*
 * Joins a buckling run's message and warning into one status line, and finds the largest component
 * magnitude of a mode.
 */
#include "model/Results.h"

#include <algorithm>
#include <cmath>

namespace Mod_Vorlix {

std::string Type_Buckling::Status_Line() const
{
    if (Warning.empty())
        return Message;
    // With only a warning, the line is the warning alone, without the separator.
    return Message.empty() ? Warning : Message + " - " + Warning;
}

float Max_Component(const Type_NodeMode &mode, int nodes)
{
    if (mode.empty() || nodes <= 0)
        return 0.0f;
    // Caps the scan at the mode's last index: 3 nodes and a 10-entry mode give last = min(12, 9) =
    // 9.
    const std::size_t last = std::min<std::size_t>(4 * static_cast<std::size_t>(nodes), mode.size() - 1);
    float largest = 0.0f;
    for (std::size_t i = 1; i <= last; ++i) {
        const float c = static_cast<float>(std::fabs(mode[i]));
        if (c > largest)
            largest = c;
    }
    return largest;
}

} // namespace Mod_Vorlix
