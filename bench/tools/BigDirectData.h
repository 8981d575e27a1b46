// The largest direct-data file the editor takes: 300 elements of 10 cm, 301 point
// loads and 10 distributed loads, every value one the engine's checks accept.
#pragma once

#include "engine/DirectDataFile.h"

namespace BenchBeam {

inline Mod_Vorlix::DirectData Biggest()
{
    using namespace Mod_Vorlix;
    DirectData d;
    d.E = 2100000;
    d.G = 807690;
    const int nb = 300;
    for (int i = 0; i < nb; ++i) {
        d.Elements.push_back({10.0, 603.78, 20.28, 126332, 0.0, -1, -1, -1});
        d.Moments.push_back({1000.0 + i, 1001.0 + i});
    }
    for (int i = 0; i <= nb; ++i)
        d.Nodes.push_back({i == 0 || i == nb ? -1.0 : 0.0, i == 0 || i == nb ? -1.0 : 0.0, 0, 0, -15.0});
    for (int i = 0; i <= nb; ++i)
        d.PointLoads.push_back({-100.0 - i, 10.0 * i, 15.0});
    for (int k = 0; k < 10; ++k)
        d.DistLoads.push_back({-1.0 - k, 100.0 * k, -2.0, 3000.0, 15.0});
    return d;
}

} // namespace BenchBeam
