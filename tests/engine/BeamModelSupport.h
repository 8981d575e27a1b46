// Test support: a uniform beam assembled from the element matrices, with rigid
// node restraints added to the diagonal of K, and the Gauss-Legendre rule used as
// the independent reference for the element integrals.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "engine/ElementMatrices.h"
#include "engine/PackedMatrix.h"
#include "engine/Solve_Mcr_Model.h"

namespace BeamModelSupport {

struct Section {
    double E = 2100000.0, G = 807690.0;
    double Iz = 603.78, It = 20.28, Iw = 126332.0, Betaz = 0.0;
};

// Which of v, theta, v', theta' (index 0..3) are held rigidly at a node.
using NodeFix = std::array<bool, 4>;

struct Beam {
    Mod_Vorlix::PackedMatrix K, G;
    int n = 0;
};

// A beam of nb equal elements over span, in-plane moment M(x) (daN.cm) taken at the
// nodes, rigid restraints fix(node) on K's diagonal.
inline Beam BuildBeam(int nb, double span, const Section &s, const std::function<double(double)> &M,
                      const std::function<NodeFix(int)> &fix)
{
    Beam b;
    b.n = 4 * (nb + 1);
    b.K = Mod_Vorlix::PackedMatrix(b.n);
    b.G = Mod_Vorlix::PackedMatrix(b.n);
    const double L = span / nb;
    for (int e = 1; e <= nb; ++e) {
        Mod_Vorlix::ElemMatrix ke, kg;
        Mod_Vorlix::Elem_Stiffness(s.E, s.G, L, s.Iz, s.It, s.Iw, Mod_Vorlix::RigidSprings(), ke);
        Mod_Vorlix::Assemble_Packed(e, ke, b.K);
        Mod_Vorlix::Elem_GeomStiffness(L, s.Betaz, 0.0, M((e - 1) * L), M(e * L), {}, {}, kg);
        Mod_Vorlix::Assemble_Packed(e, kg, b.G);
    }
    for (int i = 1; i <= nb + 1; ++i) {
        const NodeFix f = fix(i);
        for (int d = 0; d < 4; ++d)
            if (f[d]) b.K.At(4 * (i - 1) + d + 1, 4 * (i - 1) + d + 1) += Mod_Vorlix::Rigid_Spring;
    }
    return b;
}

// Fork supports: v and theta held at both end nodes.
inline std::function<NodeFix(int)> ForkEnds(int nb)
{
    return [nb](int node) {
        const bool end = node == 1 || node == nb + 1;
        return NodeFix{end, end, false, false};
    };
}

// A beam of nb elements of 10 cm, fork supports (v and theta held at both ends).
inline Mod_Vorlix::Type_BeamModel ForkModel(int nb)
{
    Mod_Vorlix::Type_BeamModel b;
    b.NB = nb;
    b.E = 2100000;
    b.G = 807690;
    const std::size_t ne = static_cast<std::size_t>(nb) + 1, nn = ne + 1;
    b.L.assign(ne, 10.0f);
    b.Iz.assign(ne, 603.78f);
    b.It.assign(ne, 20.28f);
    b.Iw.assign(ne, 126332.0f);
    b.Betaz.assign(ne, 0.0f);
    b.Springs.assign(ne, Mod_Vorlix::RigidSprings());
    b.M1.assign(ne, 1E5f);
    b.M2.assign(ne, 1E5f);
    b.Rv.assign(nn, 0.0);
    b.Rt.assign(nn, 0.0);
    b.Rvp.assign(nn, 0.0);
    b.Rtp.assign(nn, 0.0);
    b.z.assign(nn, 0.0f);
    b.Rv[1] = b.Rt[1] = b.Rv[nb + 1] = b.Rt[nb + 1] = -1;
    b.Ltot = 10.0f * nb;
    return b;
}

// Integral of f over [a, b] by the 5-point Gauss-Legendre rule (exact to degree 9).
inline double Gauss5(const std::function<double(double)> &f, double a, double b)
{
    static const double x[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                0.9061798459386640};
    static const double w[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                0.2369268850561891, 0.2369268850561891};
    const double h = (b - a) / 2, c = (a + b) / 2;
    double sum = 0.0;
    for (int k = 0; k < 5; ++k) sum += w[k] * f(c + h * x[k]);
    return sum * h;
}

// Hermite cubics on [0, L] in the physical abscissa s, k = 1..4 (start value,
// start slope, end value, end slope), with their first and second derivatives.
inline double H(int k, double s, double L)
{
    const double r = s / L;
    switch (k) {
    case 1: return 1 - 3 * r * r + 2 * r * r * r;
    case 2: return s * (1 - r) * (1 - r);
    case 3: return r * r * (3 - 2 * r);
    default: return s * r * (r - 1);
    }
}
inline double dH(int k, double s, double L)
{
    switch (k) {
    case 1: return 6 * s * (s - L) / (L * L * L);
    case 2: return (L - s) * (L - 3 * s) / (L * L);
    case 3: return 6 * s * (L - s) / (L * L * L);
    default: return s * (3 * s - 2 * L) / (L * L);
    }
}
inline double d2H(int k, double s, double L)
{
    switch (k) {
    case 1: return (12 * s - 6 * L) / (L * L * L);
    case 2: return (6 * s - 4 * L) / (L * L);
    case 3: return (6 * L - 12 * s) / (L * L * L);
    default: return (6 * s - 2 * L) / (L * L);
    }
}
// Local DOF 1..8: lateral (odd) or twist (even), and its Hermite function 1..4.
inline bool IsLateral(int dof) { return dof % 2 == 1; }
inline int ShapeOf(int dof) { return (dof + 1) / 2; }

} // namespace BeamModelSupport
