/*
 * Checks the geometric element matrix from Elem_GeomStiffness against a reference built by
 * five-point Gauss quadrature of its defining integrals, against closed-form values, and against
 * loads that must add nothing or must add up piece by piece. Compute pre-fills all 36 packed
 * lower-triangle terms with a sentinel, so any term the engine leaves unwritten shows up as a
 * mismatch. ExpectMatchesReference then compares each lower-triangle term with the reference,
 * within 1E-11 of the reference's largest magnitude.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BeamModelSupport.h"
#include "engine/ElementMatrices.h"

using namespace BeamModelSupport;
using Mod_Vorlix::ElemDistLoad;
using Mod_Vorlix::ElemMatrix;
using Mod_Vorlix::ElemPointLoad;
using Mod_Vorlix::Pos_Packed;

namespace {

// Aggregate order as the cases use it: {L, betaz, x0, M1, M2, point loads, distributed pieces}.
// Point loads read {F, xi, zF} and pieces read {qa, xia, qb, xib, zq}, with xi as a fraction of L.
struct Loading {
    double L, betaz, x0, M1, M2;
    std::vector<ElemPointLoad> F;
    std::vector<ElemDistLoad> Q;
};

using Full = std::array<std::array<double, 9>, 9>;

// Reference geometric matrix from its defining integrals, by quadrature in the
// physical abscissa s:
//  lateral a / twist b: int M Na' Nb' + M' Na' Nb;
//  twist a / twist b:   -2 betaz int M Na' Nb' + point loads F zF Na Nb
//                       + pieces zq int q Na Nb (over the piece only);
//  lateral / lateral:   0.
Full ReferenceGeometric(const Loading &g)
{
    const double L = g.L;
    // The moment runs linearly from M1 at s = 0 to M2 at s = L, so its slope dM is constant.
    auto M = [&](double s) { return g.M1 + (g.M2 - g.M1) * s / L; };
    const double dM = (g.M2 - g.M1) / L;
    Full k{};
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b) {
            const int ha = ShapeOf(a), hb = ShapeOf(b);
            double v = 0.0;
            // Lateral rows are odd DOFs (1, 3, 5, 7) and twist rows are even ones (2, 4, 6, 8).
            // The second branch is the transpose of the first, which keeps the reference
            // symmetric.
            if (IsLateral(a) && !IsLateral(b)) {
                v = Gauss5([&](double s) { return M(s) * dH(ha, s, L) * dH(hb, s, L) + dM * dH(ha, s, L) * H(hb, s, L); },
                           0, L);
            } else if (!IsLateral(a) && IsLateral(b)) {
                v = Gauss5([&](double s) { return M(s) * dH(hb, s, L) * dH(ha, s, L) + dM * dH(hb, s, L) * H(ha, s, L); },
                           0, L);
            } else if (!IsLateral(a)) {
                v = -2 * g.betaz * Gauss5([&](double s) { return M(s) * dH(ha, s, L) * dH(hb, s, L); }, 0, L);
                for (const ElemPointLoad &f : g.F) v += f.F * f.zF * H(ha, f.xi * L, L) * H(hb, f.xi * L, L);
                for (const ElemDistLoad &q : g.Q) {
                    const double sa = q.xia * L, sb = q.xib * L;
                    // A piece whose end does not lie beyond its start (zero length or reversed)
                    // adds nothing.
                    if (!(sb > sa)) continue;
                    auto qs = [&](double s) { return q.qa + (q.qb - q.qa) * (s - sa) / (sb - sa); };
                    v += q.zq * Gauss5([&](double s) { return qs(s) * H(ha, s, L) * H(hb, s, L); }, sa, sb);
                }
                // V is -dM. The x0 * V term goes onto the start twist diagonal (2,2) and comes off
                // the end twist diagonal (6,6).
                const double V = (g.M1 - g.M2) / L;
                if (a == 2 && b == 2) v += g.x0 * V;
                if (a == 6 && b == 6) v -= g.x0 * V;
            }
            k[a][b] = v;
        }
    return k;
}

ElemMatrix Compute(const Loading &g)
{
    ElemMatrix kg;
    kg.fill(12345.0); // every position must be written
    Mod_Vorlix::Elem_GeomStiffness(g.L, g.betaz, g.x0, g.M1, g.M2, g.F, g.Q, kg);
    return kg;
}

void ExpectMatchesReference(const Loading &g, const char *name)
{
    const ElemMatrix kg = Compute(g);
    const Full ref = ReferenceGeometric(g);
    double scale = 0;
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 8; ++j) {
            scale = std::max(scale, std::fabs(ref[i][j]));
            EXPECT_DOUBLE_EQ(ref[i][j], ref[j][i]) << name; // the reference is symmetric too
        }
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= i; ++j)
            EXPECT_NEAR(kg[Pos_Packed(i, j)], ref[i][j], 1E-11 * scale) << name << " (" << i << "," << j << ")";
}

} // namespace

TEST(GeometricElement, MatchesTheDefiningIntegrals)
{
    const Loading cases[] = {
        {10.0, 0.0, 0.0, 100000, 100000, {}, {}},
        {12.5, 0.0, 0.0, -30000, 85000, {}, {}},
        {20.0, -11.5, 0.0, 40000, -7000, {}, {}},
        {7.0, 4.2, 3.0, 1500, -2500, {}, {}},
        // point loads inside the element and at its ends, at heights
        {10.0, 0.0, 0.0, 0, 0, {{-1000, 0.37, 15.0}, {250, 1.0, -7.5}, {-40, 0.0, 3.0}}, {}},
        // a partial trapezoidal piece, a full uniform one, a decreasing one touching the start
        {15.0, 0.0, 0.0, 0, 0, {}, {{-2.0, 0.21, -5.0, 0.83, 15.0}}},
        {15.0, 0.0, 0.0, 0, 0, {}, {{-1.0, 0.0, -1.0, 1.0, -15.0}}},
        {15.0, 0.0, 0.0, 0, 0, {}, {{3.0, 0.0, 0.5, 0.4, 8.0}, {-1.5, 0.6, 0.0, 0.95, -4.0}}},
        // everything together
        {9.0, -3.0, 0.0, 52000, 61000, {{-800, 0.5, 15.0}}, {{-1.2, 0.1, -0.4, 0.7, 15.0}}},
    };
    int i = 0;
    // The c_str pointer stays valid because the temporary string lives until the call returns.
    for (const Loading &g : cases) ExpectMatchesReference(g, ("case " + std::to_string(i++)).c_str());
}

TEST(GeometricElement, ClosedFormValuesOfSimpleLoadings)
{
    // Uniform moment without monosymmetry.
    const double L = 10, M = 1000;
    ElemMatrix kg = Compute({L, 0.0, 0.0, M, M, {}, {}});
    // Packed positions 2, 9 and 14 are (2,1), (4,3) and (5,4). The list below holds all ten
    // lateral-lateral positions, from (1,1) = 1 to (7,7) = 28.
    EXPECT_DOUBLE_EQ(kg[2], 6 * M / (5 * L));
    EXPECT_DOUBLE_EQ(kg[9], 2 * M * L / 15);
    EXPECT_DOUBLE_EQ(kg[14], -M / 10);
    EXPECT_EQ(kg[3], 0.0);
    for (int p : {1, 4, 6, 11, 13, 15, 22, 24, 26, 28}) EXPECT_EQ(kg[p], 0.0) << p; // no lateral-lateral term

    // Full uniform load q at height zq.
    const double q = -2.0, zq = 15.0;
    kg = Compute({L, 0.0, 0.0, 0, 0, {}, {{q, 0.0, q, 1.0, zq}}});
    // These are the ten twist-twist positions, (2,2) = 3 through (8,8) = 36. Each coefficient
    // times q zq L gives the expected term. The tolerance scales with q zq L^3 because L^2/105 is
    // the largest coefficient.
    const int pos[10] = {3, 8, 10, 17, 19, 21, 30, 32, 34, 36};
    const double coef[10] = {13.0 / 35,      11 * L / 210, L * L / 105,  9.0 / 70,      13 * L / 420,
                             13.0 / 35,      -13 * L / 420, -L * L / 140, -11 * L / 210, L * L / 105};
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(kg[pos[k]], q * zq * L * coef[k], 1E-12 * std::fabs(q * zq * L * L * L)) << pos[k];

    // A point load at an end touches only that end's twist.
    ElemMatrix atStart = Compute({L, 0.0, 0.0, 0, 0, {{-100, 0.0, 5.0}}, {}});
    ElemMatrix atEnd = Compute({L, 0.0, 0.0, 0, 0, {{-100, 1.0, 5.0}}, {}});
    for (int p = 1; p <= 36; ++p) {
        // At xi = 0 only the start twist shape is nonzero, so F zF = -100 * 5 = -500 lands at
        // (2,2), position 3. At xi = 1 the same value lands at (6,6), position 21.
        EXPECT_EQ(atStart[p], p == 3 ? -500.0 : 0.0) << p;
        EXPECT_EQ(atEnd[p], p == 21 ? -500.0 : 0.0) << p;
    }
}

TEST(GeometricElement, LoadsThatCannotActAddNothing)
{
    // With both moments zero, betaz scales nothing, so the matrix is exactly zero.
    const ElemMatrix none = Compute({10.0, 7.0, 0.0, 0, 0, {}, {}});
    for (int p = 1; p <= 36; ++p) EXPECT_EQ(none[p], 0.0) << p;

    // These loads cannot act: a zero force, a load at zero height, a zero-intensity piece, a
    // zero-length piece and a reversed piece. Each must leave the unloaded matrix bit for bit.
    const Loading idle = {10.0, 0.0, 0.0, 500, -200,
                          {{0.0, 0.5, 15.0}, {-100, 0.5, 0.0}},
                          {{0.0, 0.1, 0.0, 0.9, 15.0}, {-1, 0.5, -1, 0.5, 15.0}, {-1, 0.7, -1, 0.2, 15.0}}};
    const ElemMatrix base = Compute({10.0, 0.0, 0.0, 500, -200, {}, {}});
    EXPECT_EQ(Compute(idle), base);
}

TEST(GeometricElement, LoadPiecesAddUpInAnyOrder)
{
    const ElemDistLoad a{-1.0, 0.1, -3.0, 0.45, 15.0}, b{2.0, 0.3, 0.5, 0.9, -6.0};
    const ElemMatrix ab = Compute({11.0, 0.0, 0.0, 0, 0, {}, {a, b}});
    const ElemMatrix ba = Compute({11.0, 0.0, 0.0, 0, 0, {}, {b, a}});
    const ElemMatrix onlyA = Compute({11.0, 0.0, 0.0, 0, 0, {}, {a}});
    const ElemMatrix onlyB = Compute({11.0, 0.0, 0.0, 0, 0, {}, {b}});
    for (int p = 1; p <= 36; ++p) {
        // The +1 gives zero terms an absolute tolerance floor.
        EXPECT_NEAR(ab[p], ba[p], 1E-12 * (std::fabs(ab[p]) + 1));
        EXPECT_NEAR(ab[p], onlyA[p] + onlyB[p], 1E-12 * (std::fabs(ab[p]) + 1));
    }
}
