/*
 * Arranges a Form_Beam into the solver's direct data. Build_DirectData repeats one element NB
 * times, takes the node springs from Node_Springs, and takes each element's end moments from
 * Eff_M. Node_Springs first sets the end nodes, then lumps the continuous restraint onto the
 * nodes. It then adds each ticked point restraint at the node Point_Node picks, merging lateral
 * springs through Combine_Lateral.
 */
#include "model/FormVrx.h"

#include <cmath>

namespace Mod_FormVrx {

using Mod_Vorlix::VRX_NodeLine;

void Combine_Lateral(std::vector<VRX_NodeLine> &nodes, int n, double k, double kt, double zk)
{
    // n is 1-based and indexes the vector directly, so it must lie in 1 .. nodes.size().
    VRX_NodeLine &node = nodes[static_cast<std::size_t>(n - 1)];
    const double R = node.Rv;
    node.Rv = R + k;
    node.Rt += kt;
    const double z0 = node.z;
    const double d = zk - z0;
    // R 100 at z0 0 with k 300 at zk 10 gives Rv 400 at z 7.5, and adds 300 x 100 x 100 / 400 =
    // 7500 to Rt. When R + k is not positive, only kt is added and the height stays.
    if (R + k > 0) {
        node.z = z0 + k * d / (R + k);
        node.Rt += k * R * d * d / (k + R);
    }
}

int Point_Node(double xf, int NB, int point)
{
    double c;
    if (point == 1)
        c = xf <= 0.5 ? 0.50001 : 0.49999;
    else
        c = xf <= 0.5 ? 0.5001 : 0.4999;
    // With NB 10 for point 1, xf 0.25 gives floor(2.5 + 0.50001) + 1 = node 4, and xf 0.75 gives
    // floor(7.5 + 0.49999) + 1 = node 8. Each is the halfway node nearer mid-span.
    const double n = std::floor(xf * NB + c) + 1;
    // The validation keeps xf within 0.05 .. 0.95; the bounds only guard the arrays.
    if (!(n >= 1))
        return 1;
    if (n > NB + 1)
        return NB + 1;
    return static_cast<int>(n);
}

std::vector<VRX_NodeLine> Node_Springs(const Form_Beam &beam)
{
    const int NB = beam.NB;
    const double Li = beam.L / NB;
    std::vector<VRX_NodeLine> nodes(static_cast<std::size_t>(NB + 1));
    VRX_NodeLine &first = nodes.front();
    VRX_NodeLine &last = nodes.back();
    auto setEnd = [](VRX_NodeLine &node, const End_Restraint &end) {
        node.Rv = end.Rv;
        node.Rt = end.Rt;
        node.Rvp = end.Rvp;
        node.Rtp = end.Rtp;
        node.z = end.z;
    };
    setEnd(first, beam.End1);
    setEnd(last, beam.End2);

    const Continuous_Restraint &c = beam.Continuous;
    if (c.On) {
        // Tributary lengths: half an element at an end, a whole one inside.
        Combine_Lateral(nodes, 1, c.kv * Li / 2, c.kt * Li / 2, c.zc);
        Combine_Lateral(nodes, NB + 1, c.kv * Li / 2, c.kt * Li / 2, c.zc);
        // Interior nodes have no spring yet, so plain assignment gives each one a whole tributary
        // length. With NB 4, L 400 and kv 2, each interior node gets 200, while each end gets 100
        // added.
        for (int i = 2; i <= NB; ++i) {
            VRX_NodeLine &node = nodes[static_cast<std::size_t>(i - 1)];
            node.Rv = c.kv * Li;
            node.Rt = c.kt * Li;
            node.z = c.zc;
        }
        for (int i = 2; i <= NB; ++i) {
            VRX_NodeLine &node = nodes[static_cast<std::size_t>(i - 1)];
            node.Rvp = c.kvp * Li;
            node.z = c.zc;
        }
        // An end without a v' restraint of its own takes the height of the
        // continuous restraint.
        if (first.Rvp == 0)
            first.z = c.zc;
        if (last.Rvp == 0)
            last.z = c.zc;
        first.Rvp += c.kvp * Li / 2;
        last.Rvp += c.kvp * Li / 2;
    }

    // Points come after the continuous restraint, so their springs merge with the lumped springs
    // and their heights.
    for (int p = 0; p < 2; ++p) {
        const Point_Restraint &point = beam.Points[p];
        if (!point.On)
            continue;
        const int n = Point_Node(point.xf, NB, p + 1);
        Combine_Lateral(nodes, n, point.Rv, point.Rt, point.z);
    }
    return nodes;
}

Mod_Vorlix::DirectData Build_DirectData(const Form_Beam &beam)
{
    Mod_Vorlix::DirectData d;
    d.E = beam.E;
    d.G = beam.G;
    const double Li = beam.L / beam.NB;
    Mod_Vorlix::VRX_ElementLine element;
    element.L = Li;
    element.Iz = beam.Iz;
    element.It = beam.It;
    element.Iw = beam.Iw;
    element.Betaz = beam.Betaz;
    element.Kt = -1;
    element.Kvp = -1;
    element.Ktp = -1;
    d.Elements.assign(static_cast<std::size_t>(beam.NB), element);
    d.Nodes = Node_Springs(beam);
    d.Moments.resize(static_cast<std::size_t>(beam.NB));
    // Element i takes Eff_M[2i - 1] and Eff_M[2i]: element 1 reads positions 1 and 2, so position
    // 0 is never read.
    for (int i = 1; i <= beam.NB; ++i) {
        d.Moments[static_cast<std::size_t>(i - 1)].M1 = beam.Eff_M[static_cast<std::size_t>(2 * i - 1)];
        d.Moments[static_cast<std::size_t>(i - 1)].M2 = beam.Eff_M[static_cast<std::size_t>(2 * i)];
    }
    d.PointLoads = beam.PointLoads;
    d.DistLoads = beam.DistLoads;
    return d;
}

} // namespace Mod_FormVrx
