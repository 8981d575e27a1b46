// Elastic stiffness of the beam element and its end connection springs.
#include <cmath>

#include "engine/ElementMatrices.h"
#include "engine/Mod_Eigen_Choleski.h"

namespace Mod_Vorlix {

ElemSprings RigidSprings()
{
    ElemSprings s;
    s.fill(Rigid_Spring);
    s[0] = 0.0;
    return s;
}

void Elem_PlainStiffness(double E, double G, double L, double Iz, double It, double Iw, ElemMatrix &Ke)
{
    const double a = E * Iz; // lateral bending
    const double w = E * Iw; // warping
    const double t = G * It; // St Venant torsion
    const double a1 = a / L, a2 = a1 / L, a3 = a2 / L;
    const double w1 = w / L, w2 = w1 / L, w3 = w2 / L;

    Ke.fill(0.0);
    auto set = [&Ke](int i, int j, double v) { Ke[Pos_Packed(i, j)] = v; };
    // bending: v1, v1', v2, v2' = DOFs 1, 3, 5, 7
    set(1, 1, 12 * a3);
    set(3, 1, 6 * a2);
    set(3, 3, 4 * a1);
    set(5, 1, -12 * a3);
    set(5, 3, -6 * a2);
    set(5, 5, 12 * a3);
    set(7, 1, 6 * a2);
    set(7, 3, 2 * a1);
    set(7, 5, -6 * a2);
    set(7, 7, 4 * a1);
    // torsion: theta1, theta1', theta2, theta2' = DOFs 2, 4, 6, 8
    set(2, 2, 12 * w3 + 6 * t / (5 * L));
    set(4, 2, 6 * w2 + t / 10);
    set(4, 4, 4 * w1 + 2 * t * L / 15);
    set(6, 2, -12 * w3 - 6 * t / (5 * L));
    set(6, 4, -6 * w2 - t / 10);
    set(6, 6, 12 * w3 + 6 * t / (5 * L));
    set(8, 2, 6 * w2 + t / 10);
    set(8, 4, 2 * w1 - t * L / 30);
    set(8, 6, -6 * w2 - t / 10);
    set(8, 8, 4 * w1 + 2 * t * L / 15);
}

void Elem_Stiffness(double E, double G, double L, double Iz, double It, double Iw,
                    const ElemSprings &Springs, ElemMatrix &Ke)
{
    Elem_PlainStiffness(E, G, L, Iz, It, Iw, Ke);
    Solve_Sym8(Springs, Ke);
}

bool Solve_Sym8(const ElemSprings &Springs, ElemMatrix &Ke)
{
    // Ke + S as a whole triangle, in storage kept from call to call (one per
    // element of every computation).
    static thread_local PackedMatrix A(8, std::vector<int>(9, 1));
    A.Clear();
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= i; ++j) A.At(i, j) = Ke[Pos_Packed(i, j)];
    for (int i = 1; i <= 8; ++i) A.At(i, i) += Springs[i];
    // No term of the factor is dropped for its size: next to a rigid connection's
    // 1E+15 pivot, the coupling of a released DOF is a tiny term of the factor, and it
    // alone carries the condensation of that DOF.
    if (Mod_Eigen::Choleski(A, 1E-5, false) != Mod_Eigen::Choleski_Good) return false;

    double L[9][9];
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) L[r][c] = A.Get(r, c);
    // The eight columns of Ke are solved side by side, X[i][j] holding term i of
    // column j: each column sees the operations of a solve of its own, in the same
    // order, while the columns' divisions overlap.
    double X[9][9];
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 8; ++j) X[i][j] = i < j ? Ke[Pos_Packed(j, i)] : Ke[Pos_Packed(i, j)];
    for (int i = 1; i <= 8; ++i) { // forward: L y = c
        for (int k = 1; k < i; ++k)
            for (int j = 1; j <= 8; ++j) X[i][j] -= L[i][k] * X[k][j];
        for (int j = 1; j <= 8; ++j) X[i][j] /= L[i][i];
    }
    for (int i = 8; i >= 1; --i) { // back: L^T x = y
        for (int k = i + 1; k <= 8; ++k)
            for (int j = 1; j <= 8; ++j) X[i][j] -= L[k][i] * X[k][j];
        for (int j = 1; j <= 8; ++j) X[i][j] /= L[i][i];
    }
    // A term that is round-off beside the element's own stiffness of its two DOFs,
    // |k(i,j)| < Relative_Zero sqrt(Ke(i,i) Ke(j,j)) with the diagonal terms as they
    // came in, becomes 0: the terms that must vanish (those of a released DOF, and
    // the stiffness that a released twist leaves at the other end) come out as
    // round-off of that size. The scale is each term's own, since the terms of an
    // element span many decades between bending and torsion and between small and
    // large sections.
    constexpr double Relative_Zero = 1E-12;
    double diagonal[9];
    for (int i = 1; i <= 8; ++i) diagonal[i] = std::fabs(Ke[Pos_Packed(i, i)]);
    for (int j = 1; j <= 8; ++j)
        for (int i = j; i <= 8; ++i) {
            const double v = Springs[i] * X[i][j];
            const bool roundOff = std::fabs(v) < Relative_Zero * std::sqrt(diagonal[i] * diagonal[j]);
            Ke[Pos_Packed(i, j)] = roundOff ? 0.0 : v;
        }
    return true;
}

} // namespace Mod_Vorlix
