// Test support: ordinary beams drawn by a seeded generator. IPE 300 variants of 50 to
// 300 elements on fork supports or built in as a cantilever, with up to four interior
// lateral restraints at a flange's height (rigid or a spring), under a uniform moment,
// a moment gradient, or a load on the top flange with its moments. The draws use only
// the engine of std::mt19937, whose output the standard fixes, so that every host
// gets the same beams.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "engine/DirectDataFile.h"

namespace RandomBeams {

using Mod_Vorlix::DirectData;

class Draw {
public:
    explicit Draw(std::uint32_t seed) : g_(seed) {}
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(g_()) / 4294967296.0; }
    double Between(double a, double b) { return a + (b - a) * Unit(); }
    // Uniform whole number in [a, b].
    int Whole(int a, int b) { return a + static_cast<int>(Unit() * (b - a + 1)); }

private:
    std::mt19937 g_;
};

enum class Supports { Fork, Cantilever };
enum class Loading { UniformMoment, Gradient, TopFlangeLoad };

struct Layout {
    int NB = 100;
    double Span = 1000.0;
    Supports Ends = Supports::Fork;
    Loading Load = Loading::UniformMoment;
    double Psi = 1.0;           // end moment ratio of a gradient
    double Sign = 1.0;          // +1 sagging (top compressed), -1 hogging
    bool PointLoad = false;     // the top-flange load is a point load (else uniform)
    double Scale[3] = {1, 1, 1}; // Iz, It, Iw against the IPE 300
    // Interior lateral restraints: their abscissa ratio and height (a flange's), and
    // their stiffness (-1 rigid).
    int Restraints = 0;
    double At[4] = {0, 0, 0, 0};
    double Height[4] = {0, 0, 0, 0};
    double Stiffness[4] = {-1, -1, -1, -1};
};

const double FlangeHeight = 14.3; // cm from the shear centre

// The direct data of a layout. Moments in daN.cm, positive sagging, with a largest
// magnitude of 1E+05; loads downwards.
inline DirectData Build(const Layout &b)
{
    DirectData d;
    d.E = 2100000.0;
    d.G = 807690.0;
    const int nb = b.NB;
    const double le = b.Span / nb, L = b.Span;
    const bool cant = b.Ends == Supports::Cantilever;
    const double M0 = 1E5;
    // The moment at x and the loads that make it.
    auto moment = [&](double x) -> double {
        switch (b.Load) {
        case Loading::UniformMoment: return b.Sign * M0;
        case Loading::Gradient: return b.Sign * M0 * (1.0 + (b.Psi - 1.0) * x / L);
        case Loading::TopFlangeLoad:
            if (cant) return b.PointLoad ? -M0 * (L - x) / L : -M0 * (L - x) * (L - x) / (L * L);
            return b.PointLoad ? 2.0 * M0 * std::min(x, L - x) / L : 4.0 * M0 * x * (L - x) / (L * L);
        }
        return 0.0;
    };
    if (b.Load == Loading::TopFlangeLoad) {
        if (cant && b.PointLoad) d.PointLoads.push_back({-M0 / L, L, FlangeHeight});
        else if (cant) d.DistLoads.push_back({-2.0 * M0 / (L * L), 0.0, -2.0 * M0 / (L * L), L, FlangeHeight});
        else if (b.PointLoad) d.PointLoads.push_back({-4.0 * M0 / L, L / 2, FlangeHeight});
        else d.DistLoads.push_back({-8.0 * M0 / (L * L), 0.0, -8.0 * M0 / (L * L), L, FlangeHeight});
    }
    for (int e = 1; e <= nb; ++e) {
        Mod_Vorlix::VRX_ElementLine el;
        el.L = le;
        el.Iz = 603.78 * b.Scale[0];
        el.It = 20.12 * b.Scale[1];
        el.Iw = 126000.0 * b.Scale[2];
        d.Elements.push_back(el);
        d.Moments.push_back({moment((e - 1) * le), moment(e * le)});
    }
    d.Nodes.assign(static_cast<std::size_t>(nb) + 1, Mod_Vorlix::VRX_NodeLine());
    if (cant) {
        Mod_Vorlix::VRX_NodeLine &n = d.Nodes.front();
        n.Rv = n.Rt = n.Rvp = n.Rtp = -1;
    } else {
        for (Mod_Vorlix::VRX_NodeLine *n : {&d.Nodes.front(), &d.Nodes.back()}) n->Rv = n->Rt = -1;
    }
    for (int k = 0; k < b.Restraints; ++k) {
        const int node = std::clamp(1 + static_cast<int>(std::lround(b.At[k] * nb)), 2, nb);
        Mod_Vorlix::VRX_NodeLine &n = d.Nodes[static_cast<std::size_t>(node) - 1];
        n.Rv = b.Stiffness[k];
        n.z = b.Height[k];
    }
    return d;
}

// A layout drawn from the generator. Every restraint of one beam is at the same
// flange, as a bracing would be; two restraints never share a node.
inline Layout Random(Draw &r)
{
    Layout b;
    b.NB = r.Whole(50, 300);
    b.Span = std::round(r.Between(300.0, 1500.0));
    b.Ends = r.Unit() < 0.7 ? Supports::Fork : Supports::Cantilever;
    const int kind = r.Whole(0, 2);
    b.Load = kind == 0 ? Loading::UniformMoment : kind == 1 ? Loading::Gradient : Loading::TopFlangeLoad;
    b.Psi = std::round(r.Between(-1.0, 1.0) * 4.0) / 4.0;
    b.Sign = r.Unit() < 0.5 ? 1.0 : -1.0;
    b.PointLoad = r.Unit() < 0.5;
    for (double &s : b.Scale) s = r.Between(0.7, 1.4);
    b.Restraints = r.Whole(0, 4);
    const double flange = r.Unit() < 0.5 ? FlangeHeight : -FlangeHeight;
    const bool spring = r.Unit() < 0.3;
    for (int k = 0; k < b.Restraints; ++k) {
        // spread over the span, each in its own share of it
        b.At[k] = (k + r.Between(0.15, 0.85)) / b.Restraints;
        b.Height[k] = flange;
        b.Stiffness[k] = spring ? std::round(r.Between(10.0, 2000.0)) : -1.0;
    }
    return b;
}

inline std::string Describe(const Layout &b)
{
    std::string t = std::to_string(b.NB) + " elements, span " + std::to_string(static_cast<int>(b.Span)) +
                    (b.Ends == Supports::Fork ? ", forks" : ", cantilever");
    switch (b.Load) {
    case Loading::UniformMoment: t += ", uniform moment " + std::string(b.Sign > 0 ? "+" : "-"); break;
    case Loading::Gradient: t += ", gradient psi " + std::to_string(b.Psi) + (b.Sign > 0 ? " +" : " -"); break;
    case Loading::TopFlangeLoad: t += b.PointLoad ? ", top-flange point load" : ", top-flange uniform load"; break;
    }
    t += ", " + std::to_string(b.Restraints) + " restraints";
    for (int k = 0; k < b.Restraints; ++k)
        t += " (" + std::to_string(b.At[k]) + ", z " + std::to_string(b.Height[k]) + ", " +
             std::to_string(b.Stiffness[k]) + ")";
    return t;
}

} // namespace RandomBeams
