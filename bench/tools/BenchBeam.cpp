/*
 * Builds the benchmark beam as a direct-data model and writes it as text: Data places nb elements
 * of 10, gives each element the simple-span moments at its two ends, sets every node's Rv and the
 * end nodes' Rt to -1, and adds the loads; Write serializes that model.
 */
#include "BenchBeam.h"

#include <fstream>
#include <utility>

#include "engine/DirectDataFile.h"

namespace BenchBeam {

Mod_Vorlix::DirectData Data(int nb)
{
    using namespace Mod_Vorlix;
    const double elemLength = 10.0, span = nb * elemLength;
    // A uniform load q and two point loads at a third and two thirds of the span.
    const double q = -0.5, f1 = -1000.0, x1 = span / 3.0, f2 = -500.0, x2 = 2.0 * span / 3.0;
    auto moment = [&](double x) { // sagging positive, simple span
        // With nb = 3 (span 30) at x = 15, the uniform load gives 0.5*15*15/2 = 56.25, and f1 at a
        // = 10 adds 1000*10*15/30 = 5000 because x lies past a.
        double m = -q * x * (span - x) / 2.0;
        for (auto [f, a] : {std::pair<double, double>{f1, x1}, {f2, x2}})
            m += -f * (x <= a ? x * (span - a) : a * (span - x)) / span;
        return m;
    };
    DirectData d;
    d.E = 2100000.0;
    d.G = 807690.0;
    for (int e = 1; e <= nb; ++e) {
        VRX_ElementLine el;
        el.L = elemLength;
        el.Iz = 603.78;
        el.It = 20.28;
        el.Iw = 126332.0;
        d.Elements.push_back(el);
        d.Moments.push_back({moment((e - 1) * elemLength), moment(e * elemLength)});
    }
    for (int i = 1; i <= nb + 1; ++i) {
        VRX_NodeLine n;
        n.Rv = -1;
        n.z = -15.0;
        if (i == 1 || i == nb + 1) n.Rt = -1;
        d.Nodes.push_back(n);
    }
    d.DistLoads.push_back({q, 0.0, q, span, 15.0});
    d.PointLoads.push_back({f1, x1, 15.0});
    d.PointLoads.push_back({f2, x2, 0.0});
    return d;
}

bool Write(int nb, const std::string &path, std::string *error)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << Mod_Vorlix::DirectDataText(Data(nb));
    // The stream's state carries any failure to open or write, so this is true only when every
    // step succeeded.
    if (file.flush())
        return true;
    if (error) *error = "Cannot write " + path;
    return false;
}

} // namespace BenchBeam
