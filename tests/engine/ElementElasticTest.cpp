#include <gtest/gtest.h>

#include <cmath>

#include "BeamModelSupport.h"
#include "engine/ElementMatrices.h"

using namespace BeamModelSupport;
using Mod_Vorlix::ElemMatrix;
using Mod_Vorlix::ElemSprings;
using Mod_Vorlix::Pos_Packed;

namespace {

struct Props {
    double E, G, L, Iz, It, Iw;
};

// Reference element stiffness: EIz int v''v'' for bending, EIw int t''t'' + GIt int t't'
// for torsion, by quadrature of the Hermite functions; full 9 x 9 (index 0 unused).
using Full = std::array<std::array<double, 9>, 9>;
Full ReferenceStiffness(const Props &p)
{
    Full k{};
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b) {
            if (IsLateral(a) != IsLateral(b)) continue;
            const int ha = ShapeOf(a), hb = ShapeOf(b);
            const double bend = Gauss5([&](double s) { return d2H(ha, s, p.L) * d2H(hb, s, p.L); }, 0, p.L);
            if (IsLateral(a)) {
                k[a][b] = p.E * p.Iz * bend;
            } else {
                const double twist = Gauss5([&](double s) { return dH(ha, s, p.L) * dH(hb, s, p.L); }, 0, p.L);
                k[a][b] = p.E * p.Iw * bend + p.G * p.It * twist;
            }
        }
    return k;
}

double MaxAbs(const Full &m)
{
    double x = 0;
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 8; ++j) x = std::max(x, std::fabs(m[i][j]));
    return x;
}

const Props Sections[] = {
    {2100000, 807690, 10.0, 603.78, 20.28, 126332.0},
    {2100000, 807690, 20.0, 13.3333, 50.0, 0.0},
    {21000, 8100, 3.7, 1.5E6, 2.5E3, 4.2E9},
};

const int CouplingPositions[] = {2, 5, 7, 9, 12, 14, 16, 18, 20, 23, 25, 27, 29, 31, 33, 35};

} // namespace

TEST(ElasticElement, PlainMatrixMatchesTheHermiteIntegrals)
{
    for (const Props &p : Sections) {
        ElemMatrix ke;
        Mod_Vorlix::Elem_PlainStiffness(p.E, p.G, p.L, p.Iz, p.It, p.Iw, ke);
        const Full ref = ReferenceStiffness(p);
        const double scale = MaxAbs(ref);
        for (int i = 1; i <= 8; ++i)
            for (int j = 1; j <= i; ++j)
                EXPECT_NEAR(ke[Pos_Packed(i, j)], ref[i][j], 1E-12 * scale) << "L=" << p.L << " (" << i << "," << j << ")";
        for (int pos : CouplingPositions) EXPECT_EQ(ke[pos], 0.0) << pos;
    }
}

TEST(ElasticElement, RigidBodyModesCarryNoForce)
{
    const Props p = Sections[0];
    ElemMatrix ke;
    Mod_Vorlix::Elem_Stiffness(p.E, p.G, p.L, p.Iz, p.It, p.Iw, Mod_Vorlix::RigidSprings(), ke);
    // lateral translation, lateral rotation (v = s), rigid twist
    const std::array<double, 9> modes[] = {
        {0, 1, 0, 0, 0, 1, 0, 0, 0},
        {0, 0, 0, 1, 0, p.L, 0, 1, 0},
        {0, 0, 1, 0, 0, 0, 1, 0, 0},
    };
    double scale = 0;
    for (int q = 1; q <= 36; ++q) scale = std::max(scale, std::fabs(ke[q]));
    for (const auto &u : modes)
        for (int i = 1; i <= 8; ++i) {
            double f = 0;
            for (int j = 1; j <= 8; ++j) f += (i >= j ? ke[Pos_Packed(i, j)] : ke[Pos_Packed(j, i)]) * u[j];
            EXPECT_NEAR(f, 0.0, 1E-9 * scale) << i;
        }
}

// A connection spring k between the element's DOF d and the node: the element DOF
// becomes an inner unknown tied to the node by k, condensed out (Schur complement).
// Every other connection is rigid.
TEST(ElasticElement, EndSpringsEqualTheCondensedSeriesConnection)
{
    struct Case {
        int dof;
        double k;
    };
    const Case cases[] = {{2, 0.0}, {3, 0.0}, {4, 0.0}, {2, 3E6}, {3, 5E5}, {4, 1E7}, {3, 1.0}};
    // also the longest element, and the smallest section the reader accepts: their
    // released DOF couples to a rigid one through a factor term far below 1E-10
    const Props longElement{2100000, 807690, 300.0, 603.78, 20.28, 126332.0};
    const Props smallSection{999.9, 100.0, 300.0, 1E-4, 1E-3, 0.0};
    for (const Props &p : {Sections[0], Sections[2], longElement, smallSection})
        for (const Case &c : cases) {
            // (the reference's own k - k^2/(k + ke) loses the digits of a spring 1E+10
            // times stiffer than the smallest section)
            if (p.Iz == smallSection.Iz && c.k > 1.0) continue;
            const Full ke = ReferenceStiffness(p);
            // Unknowns 1..8 the node DOFs, 9 the element's own DOF c.dof.
            double aug[10][10] = {};
            auto map = [&](int i) { return i == c.dof ? 9 : i; };
            for (int i = 1; i <= 8; ++i)
                for (int j = 1; j <= 8; ++j) aug[map(i)][map(j)] += ke[i][j];
            aug[9][9] += c.k;
            aug[c.dof][c.dof] += c.k;
            aug[c.dof][9] -= c.k;
            aug[9][c.dof] -= c.k;
            Full expected{};
            for (int i = 1; i <= 8; ++i)
                for (int j = 1; j <= 8; ++j) expected[i][j] = aug[i][j] - aug[i][9] * aug[9][j] / aug[9][9];

            ElemSprings s = Mod_Vorlix::RigidSprings();
            s[c.dof] = c.k;
            ElemMatrix got;
            Mod_Vorlix::Elem_Stiffness(p.E, p.G, p.L, p.Iz, p.It, p.Iw, s, got);
            for (int i = 1; i <= 8; ++i)
                for (int j = 1; j <= i; ++j)
                    EXPECT_NEAR(got[Pos_Packed(i, j)], expected[i][j], 1E-9 * std::sqrt(ke[i][i] * ke[j][j]))
                        << "L " << p.L << " dof " << c.dof << " k " << c.k << " (" << i << "," << j << ")";
            if (c.k == 0.0) {
                for (int j = 1; j <= 8; ++j)
                    EXPECT_EQ(got[c.dof >= j ? Pos_Packed(c.dof, j) : Pos_Packed(j, c.dof)], 0.0);
            }
            for (int pos : CouplingPositions) EXPECT_EQ(got[pos], 0.0) << pos;
        }
}

TEST(ElasticElement, AllRigidSpringsGiveThePlainMatrix)
{
    for (const Props &p : Sections) {
        ElemMatrix plain, sprung;
        Mod_Vorlix::Elem_PlainStiffness(p.E, p.G, p.L, p.Iz, p.It, p.Iw, plain);
        Mod_Vorlix::Elem_Stiffness(p.E, p.G, p.L, p.Iz, p.It, p.Iw, Mod_Vorlix::RigidSprings(), sprung);
        for (int q = 1; q <= 36; ++q) {
            EXPECT_NEAR(sprung[q], plain[q], 1E-10 * std::fabs(plain[q]) + 1E-9) << q;
        }
    }
}

TEST(ElasticElement, UnfactorisableSpringMatrixKeepsThePlainMatrix)
{
    // No torsional stiffness at all and a released start twist: Ke + S has a zero pivot.
    ElemMatrix plain, got;
    Mod_Vorlix::Elem_PlainStiffness(2100000, 807690, 10, 603.78, 0.0, 0.0, plain);
    got = plain;
    ElemSprings s = Mod_Vorlix::RigidSprings();
    s[2] = 0.0;
    EXPECT_FALSE(Mod_Vorlix::Solve_Sym8(s, got));
    EXPECT_EQ(got, plain);
}

// Rigid connections leave the plain matrix as it is, at every size of section from
// the reader's smallest to a very large one, on the shortest and the longest
// element, with and without warping stiffness: no term is lost for being small.
TEST(ElasticElement, RigidConnectionsGiveThePlainMatrixAtAnySectionSize)
{
    for (double E : {999.9, 2100000.0})
        for (double L : {1.0, 10.0, 300.0})
            for (double Iz : {1E-4, 1E-2, 1.0, 1E2, 1E4, 1E6})
                for (double Iw : {0.0, 126332.0}) {
                    const double G = 0.385 * E, It = Iz > 1.0 ? 0.03 * Iz : 1E-3;
                    ElemMatrix plain, sprung;
                    Mod_Vorlix::Elem_PlainStiffness(E, G, L, Iz, It, Iw, plain);
                    Mod_Vorlix::Elem_Stiffness(E, G, L, Iz, It, Iw, Mod_Vorlix::RigidSprings(), sprung);
                    for (int q = 1; q <= 36; ++q)
                        EXPECT_NEAR(sprung[q], plain[q], 1E-12 * std::fabs(plain[q]))
                            << "E " << E << " L " << L << " Iz " << Iz << " Iw " << Iw << " position " << q;
                    for (int pos : CouplingPositions) EXPECT_EQ(sprung[pos], 0.0) << pos;
                }
}

// A coupling term that is round-off beside its own DOFs' stiffness becomes 0; one a
// little larger stays, however small it is in absolute terms, and so does a weak
// spring's coupling.
TEST(ElasticElement, RoundOffBesideATermsOwnScaleIsDropped)
{
    for (double size : {1E-9, 1.0, 1E9}) {
        ElemMatrix ke{};
        for (int i = 1; i <= 8; ++i) ke[Pos_Packed(i, i)] = 4.0 * size;
        ke[Pos_Packed(3, 1)] = 4E-13 * size; // 1E-13 of sqrt(4 x 4): dropped
        ke[Pos_Packed(5, 1)] = 4E-11 * size; // 1E-11: kept
        ASSERT_TRUE(Mod_Vorlix::Solve_Sym8(Mod_Vorlix::RigidSprings(), ke));
        EXPECT_EQ(ke[Pos_Packed(3, 1)], 0.0) << size;
        EXPECT_NEAR(ke[Pos_Packed(5, 1)], 4E-11 * size, 1E-22 * size) << size;
        EXPECT_NEAR(ke[Pos_Packed(1, 1)], 4.0 * size, 1E-12 * size) << size;
    }
}
