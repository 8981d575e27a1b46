// Whether a beam can move without straining: decided from its restraints, element-end
// connections and geometry, never from the pivots of K.
#include <array>
#include <cmath>
#include <vector>

#include "engine/Solve_Mcr_Model.h"

namespace Mod_Vorlix {

namespace {

// A node's motion in scaled DOFs (v / Lc, theta, v', theta' Lc), Lc the beam's length,
// so that every entry below is of order 1 whatever the units and the span.
using State = std::array<double, 4>;

// A part of a vector that is smaller than this, beside vectors of unit size, is
// round-off: it stands for a motion or a restraint that is not there. Degenerate
// restraint patterns (two lateral restraints at one height and no torsional hold)
// give exact dependences in the data and round-off here; every real lever (element
// lengths of at least 1 cm over at most 90 000 cm, heights) lies far above it.
constexpr double Kinematic_Zero = 1E-11;

double Dot(const std::vector<double> &a, const std::vector<double> &b)
{
    double s = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k) s += a[k] * b[k];
    return s;
}

// Adds v to the orthonormal set Q when its part outside span(Q) exceeds
// Kinematic_Zero (v of size about 1 or less); false when it does not.
bool AddOrthonormal(std::vector<std::vector<double>> &Q, std::vector<double> v)
{
    for (int pass = 0; pass < 2; ++pass) // twice: the second pass removes the first one's round-off
        for (const std::vector<double> &q : Q) {
            const double d = Dot(q, v);
            for (std::size_t k = 0; k < v.size(); ++k) v[k] -= d * q[k];
        }
    const double n = std::sqrt(Dot(v, v));
    if (!(n > Kinematic_Zero)) return false;
    for (double &x : v) x /= n;
    Q.push_back(std::move(v));
    return true;
}

std::vector<double> AsVector(const State &s) { return {s[0], s[1], s[2], s[3]}; }

// The motions of span(Q) (orthonormal states) that the restraints `rows` (unit rows,
// each a restrained combination of the node's DOFs) leave free: an orthonormal basis
// of span(Q) intersected with the rows' null space.
std::vector<std::vector<double>> Restrain(const std::vector<std::vector<double>> &Q,
                                          const std::vector<State> &rows)
{
    const std::size_t m = Q.size();
    if (m == 0 || rows.empty()) return Q;
    // Each restraint as a row over the coefficients of Q; a row that leaves every
    // motion of Q alone, or repeats earlier ones, restrains nothing more.
    std::vector<std::vector<double>> held;
    for (const State &r : rows) {
        std::vector<double> c(m);
        for (std::size_t j = 0; j < m; ++j) c[j] = Dot(AsVector(r), Q[j]);
        AddOrthonormal(held, std::move(c));
    }
    // The coefficients left free: the orthogonal complement of the held rows, built
    // from the unit vectors that stand out most from what is taken already.
    std::vector<std::vector<double>> taken = held, free;
    while (taken.size() < m) {
        std::vector<double> best;
        double bestNorm = -1.0;
        for (std::size_t j = 0; j < m; ++j) {
            std::vector<double> e(m, 0.0);
            e[j] = 1.0;
            for (int pass = 0; pass < 2; ++pass)
                for (const std::vector<double> &t : taken) {
                    const double d = Dot(t, e);
                    for (std::size_t k = 0; k < m; ++k) e[k] -= d * t[k];
                }
            const double n = std::sqrt(Dot(e, e));
            if (n > bestNorm) {
                bestNorm = n;
                best = e;
            }
        }
        for (double &x : best) x /= bestNorm;
        taken.push_back(best);
        free.push_back(best);
    }
    std::vector<std::vector<double>> out;
    for (const std::vector<double> &f : free) {
        std::vector<double> s(4, 0.0);
        for (std::size_t j = 0; j < m; ++j)
            for (int k = 0; k < 4; ++k) s[k] += f[j] * Q[j][k];
        // Q and f orthonormal: s is a unit vector, orthogonal to the others
        out.push_back(std::move(s));
    }
    return out;
}

State Unit(double a, double b, double c, double d)
{
    const double n = std::sqrt(a * a + b * b + c * c + d * d);
    return {a / n, b / n, c / n, d / n};
}

// The restraints of node i: each node spring that is present holds its DOF, taken at
// the restraint's height z (v - z theta, v' - z theta').
std::vector<State> NodeRestraints(const Type_BeamModel &beam, int i, double Lc)
{
    std::vector<State> rows;
    const double h = static_cast<double>(beam.z[i]) / Lc;
    if (Spring_Value(beam.Rv[i]) > 0.0) rows.push_back(Unit(1.0, -h, 0.0, 0.0));
    if (Spring_Value(beam.Rt[i]) > 0.0) rows.push_back({0.0, 1.0, 0.0, 0.0});
    if (Spring_Value(beam.Rvp[i]) > 0.0) rows.push_back(Unit(0.0, 0.0, 1.0, -h));
    if (Spring_Value(beam.Rtp[i]) > 0.0) rows.push_back({0.0, 0.0, 0.0, 1.0});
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
    std::vector<std::vector<double>> S;
    for (int k = 0; k < 4; ++k) {
        std::vector<double> e(4, 0.0);
        e[k] = 1.0;
        S.push_back(e);
    }
    S = Restrain(S, NodeRestraints(beam, 1, Lc));

    for (int e = 1; e <= beam.NB; ++e) {
        const ElemSprings &sp = beam.Springs[e];
        auto tied = [&sp](int k) { return sp[k] > 0.0; };
        const double l = static_cast<double>(beam.L[e]) / Lc;
        // The element's start twist rate is 0 in a motion without strain.
        if (tied(4)) S = Restrain(S, {State{0.0, 0.0, 0.0, 1.0}});

        // The element's motion (a / Lc, b, c) seen at the end node.
        auto end = [&](double a, double b, double c) {
            return std::vector<double>{tied(5) ? a + b * l : 0.0, tied(6) ? c : 0.0, tied(7) ? b : 0.0, 0.0};
        };
        std::vector<std::vector<double>> W;
        for (const std::vector<double> &s : S)
            W.push_back(end(tied(1) ? s[0] : 0.0, tied(3) ? s[2] : 0.0, tied(2) ? s[1] : 0.0));
        // what a released start leaves to the element alone
        if (!tied(1)) W.push_back(end(1.0, 0.0, 0.0));
        if (!tied(3)) W.push_back(end(0.0, 1.0, 0.0));
        if (!tied(2)) W.push_back(end(0.0, 0.0, 1.0));
        // and a released end to the node
        for (int k = 0; k < 4; ++k)
            if (!tied(5 + k)) {
                std::vector<double> u(4, 0.0);
                u[k] = 1.0;
                W.push_back(u);
            }

        std::vector<std::vector<double>> Q;
        for (std::vector<double> &w : W)
            if (!AddOrthonormal(Q, std::move(w))) return true;
        S = Restrain(Q, NodeRestraints(beam, e + 1, Lc));
    }
    return !S.empty();
}

} // namespace Mod_Vorlix
