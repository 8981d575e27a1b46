// Whether a beam can move without straining: decided from its restraints, element-end
// connections and geometry, never from the pivots of K.
#include <array>
#include <cmath>

#include "engine/Solve_Mcr_Model.h"

namespace Mod_Vorlix {

namespace {

// A node's motion in scaled DOFs (v / Lc, theta, v', theta' Lc), Lc the beam's length,
// so that every entry below is of order 1 whatever the units and the span. The
// coefficients of a combination of at most four motions are held the same way.
using Vec = std::array<double, 4>;

// A part of a vector that is smaller than this, beside vectors of unit size, is
// round-off: it stands for a motion or a restraint that is not there. Degenerate
// restraint patterns (two lateral restraints at one height and no torsional hold)
// give exact dependences in the data and round-off here; every real lever (element
// lengths of at least 1 cm over at most 90 000 cm, heights) lies far above it.
constexpr double Kinematic_Zero = 1E-11;

// Orthonormal vectors of R^dim, dim <= 4 (the entries beyond dim are 0).
struct Basis {
    std::array<Vec, 4> v{};
    int count = 0;
};

double Dot(const Vec &a, const Vec &b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3]; }

// The part of x outside span(B), twice orthogonalised (the second pass removes the
// first one's round-off).
Vec Outside(const Basis &B, Vec x)
{
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < B.count; ++k) {
            const double d = Dot(B.v[k], x);
            for (int i = 0; i < 4; ++i) x[i] -= d * B.v[k][i];
        }
    return x;
}

// Adds x (of size about 1 or less) to B when its part outside span(B) exceeds
// Kinematic_Zero; false when it does not (or when B is full).
bool Add(Basis &B, const Vec &x)
{
    const Vec r = Outside(B, x);
    const double n = std::sqrt(Dot(r, r));
    if (!(n > Kinematic_Zero) || B.count == 4) return false;
    for (int i = 0; i < 4; ++i) B.v[B.count][i] = r[i] / n;
    ++B.count;
    return true;
}

// Restraints of a node: unit rows, each a held combination of the node's DOFs.
struct Rows {
    std::array<Vec, 5> r{};
    int count = 0;
    void Add(const Vec &x)
    {
        const double n = std::sqrt(Dot(x, x));
        r[count++] = {x[0] / n, x[1] / n, x[2] / n, x[3] / n};
    }
};

// The motions of span(Q) (orthonormal states) that the rows leave free: an
// orthonormal basis of span(Q) intersected with the rows' null space.
Basis Restrain(const Basis &Q, const Rows &rows)
{
    const int m = Q.count;
    if (m == 0 || rows.count == 0) return Q;
    // Each restraint as a row over the coefficients of Q; a row that leaves every
    // motion of Q alone, or repeats earlier ones, restrains nothing more.
    Basis taken;
    for (int k = 0; k < rows.count; ++k) {
        Vec c{};
        for (int j = 0; j < m; ++j) c[j] = Dot(rows.r[k], Q.v[j]);
        Add(taken, c);
    }
    // The coefficients left free: the orthogonal complement of the held rows within
    // R^m, built from the unit vectors that stand out most from what is taken already.
    Basis out;
    while (taken.count < m) {
        Vec best{};
        double bestNorm = -1.0;
        for (int j = 0; j < m; ++j) {
            Vec e{};
            e[j] = 1.0;
            const Vec r = Outside(taken, e);
            const double n = std::sqrt(Dot(r, r));
            if (n > bestNorm) {
                bestNorm = n;
                best = r;
            }
        }
        for (double &x : best) x /= bestNorm;
        taken.v[taken.count++] = best;
        // the motion with these coefficients: a unit vector (Q and best orthonormal)
        Vec s{};
        for (int j = 0; j < m; ++j)
            for (int i = 0; i < 4; ++i) s[i] += best[j] * Q.v[j][i];
        out.v[out.count++] = s;
    }
    return out;
}

// The restraints of node i: each node spring that is present holds its DOF, taken at
// the restraint's height z (v - z theta, v' - z theta').
Rows NodeRestraints(const Type_BeamModel &beam, int i, double Lc)
{
    Rows rows;
    const double h = static_cast<double>(beam.z[i]) / Lc;
    if (Spring_Value(beam.Rv[i]) > 0.0) rows.Add({1.0, -h, 0.0, 0.0});
    if (Spring_Value(beam.Rt[i]) > 0.0) rows.Add({0.0, 1.0, 0.0, 0.0});
    if (Spring_Value(beam.Rvp[i]) > 0.0) rows.Add({0.0, 0.0, 1.0, -h});
    if (Spring_Value(beam.Rtp[i]) > 0.0) rows.Add({0.0, 0.0, 0.0, 1.0});
    return rows;
}

} // namespace

bool Has_Mechanism(const Type_BeamModel &beam)
{
    if (beam.NB < 1 || !(beam.E > 0.0) || !(beam.G > 0.0) || !(beam.Ltot > 0.0f)) return true;
    for (int e = 1; e <= beam.NB; ++e)
        if (!(beam.L[e] > 0.0f) || !(beam.Iz[e] > 0.0f) || !(beam.It[e] > 0.0f)) return true;
    const double Lc = beam.Ltot;

    // An element strains under every motion but v = a + b s, theta = c (lateral
    // bending and St Venant torsion both have stiffness); a connection spring ties
    // the element's DOF to its node's, a released one (0) leaves both free.
    //
    // The sweep runs from node 1 to the last node with S, an orthonormal basis of the
    // states at the current node of the motions that strain nothing up to here. A
    // motion that strains nothing and is invisible at the next node is a mechanism
    // (it continues as rest); so is any motion left at the last node.
    Basis S;
    for (int k = 0; k < 4; ++k) S.v[k][k] = 1.0;
    S.count = 4;
    S = Restrain(S, NodeRestraints(beam, 1, Lc));

    for (int e = 1; e <= beam.NB; ++e) {
        const ElemSprings &sp = beam.Springs[e];
        auto tied = [&sp](int k) { return sp[k] > 0.0; };
        // Nothing moves freely up to here and the element is connected at every DOF:
        // nothing moves freely at its end either (the usual case, once held).
        bool connected = true;
        for (int k = 1; k <= 8 && connected; ++k) connected = tied(k);
        if (S.count == 0 && connected) continue;
        const double l = static_cast<double>(beam.L[e]) / Lc;
        // The element's start twist rate is 0 in a motion without strain.
        if (tied(4)) {
            Rows rate;
            rate.Add({0.0, 0.0, 0.0, 1.0});
            S = Restrain(S, rate);
        }

        // The element's motion (a / Lc, b, c) seen at the end node, and what a
        // released start leaves to the element alone and a released end to the node:
        // every one must show there, or it is a motion without strain.
        auto end = [&](double a, double b, double c) {
            return Vec{tied(5) ? a + b * l : 0.0, tied(6) ? c : 0.0, tied(7) ? b : 0.0, 0.0};
        };
        Basis Q;
        for (int k = 0; k < S.count; ++k) {
            const Vec &s = S.v[k];
            if (!Add(Q, end(tied(1) ? s[0] : 0.0, tied(3) ? s[2] : 0.0, tied(2) ? s[1] : 0.0))) return true;
        }
        if (!tied(1) && !Add(Q, end(1.0, 0.0, 0.0))) return true;
        if (!tied(3) && !Add(Q, end(0.0, 1.0, 0.0))) return true;
        if (!tied(2) && !Add(Q, end(0.0, 0.0, 1.0))) return true;
        for (int k = 0; k < 4; ++k) {
            Vec u{};
            u[k] = 1.0;
            if (!tied(5 + k) && !Add(Q, u)) return true;
        }
        if (Q.count > 0) S = Restrain(Q, NodeRestraints(beam, e + 1, Lc));
        else S = Q;
    }
    return S.count > 0;
}

} // namespace Mod_Vorlix
