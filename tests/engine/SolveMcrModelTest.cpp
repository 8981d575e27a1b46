// The pieces of the Mcr model: spring values, moments and Mmax, load distribution,
// restraints at a height and the mode's normalisation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "engine/Solve_Mcr_Model.h"

using namespace Mod_Vorlix;

namespace {

std::vector<float> Lengths(int nb, float l)
{
    std::vector<float> L(static_cast<std::size_t>(nb) + 1, l);
    L[0] = 0.0f;
    return L;
}

float SumLengths(const std::vector<float> &L, int upTo)
{
    float x = 0.0f;
    for (int e = 1; e <= upTo; ++e) x += L[e];
    return x;
}

} // namespace

TEST(SolveMcrModel, SpringValueFollowsTheFileConvention)
{
    EXPECT_EQ(Spring_Value(0.0), 0.0);
    EXPECT_EQ(Spring_Value(-1.0), 1E+30);
    EXPECT_EQ(Spring_Value(2500.5), 2500.5);
    EXPECT_EQ(Spring_Value(1E+30), 1E+30);
}

TEST(SolveMcrModel, MomentsShearsAndMmax)
{
    Type_BeamModel b;
    b.NB = 4;
    b.L = {0, 10, 10, 10, 10};
    b.Ltot = 40;
    // a moment rising from 0 to 100 over element 1 gives V = -10; the first of two
    // equal magnitudes (-100 at node 1 and 100 at node 5) is Mmax
    b.M1 = {0, -100, 20, 30, 40};
    b.M2 = {0, 0, 30, 40, 100};
    Type_SolverResult r;
    Moment_Arrays(b, r);
    EXPECT_EQ(r.NB, 4);
    ASSERT_EQ(r.M.size(), 9u);
    EXPECT_EQ(r.M[1], -100.0f);
    EXPECT_EQ(r.M[8], 100.0f);
    EXPECT_EQ(r.V[1], -10.0f);
    EXPECT_EQ(r.V[2], -10.0f);
    EXPECT_EQ(r.V[3], -1.0f);
    EXPECT_EQ(r.Mmax, -100.0f);
    EXPECT_EQ(r.xf_Mmax, 0.0);

    b.M1[1] = 0; // now Mmax is M2 of the last element, at the beam's end
    Moment_Arrays(b, r);
    EXPECT_EQ(r.Mmax, 100.0f);
    EXPECT_EQ(r.xf_Mmax, 1.0);
    EXPECT_EQ(r.V[1], 0.0f);

    b.M2[2] = -500; // end of element 2: node 3, at 20 of 40 cm
    Moment_Arrays(b, r);
    EXPECT_EQ(r.Mmax, -500.0f);
    EXPECT_DOUBLE_EQ(r.xf_Mmax, 0.5);
}

TEST(SolveMcrModel, PointLoadsGoToTheElementWhoseEndReachesThem)
{
    // 10.1 cm does not add up exactly in single precision: the walk must meet the
    // abscissae that the reader formed the same way.
    const int nb = 50;
    const std::vector<float> L = Lengths(nb, 10.1f);
    const float node3 = SumLengths(L, 2), ltot = SumLengths(L, nb);
    const float inside = SumLengths(L, 6) + 2.525f;
    const std::vector<Type_PointLoad> loads = {
        {-5, node3, 7}, {-6, 0.0f, 0}, {-7, ltot, -3}, {-8, inside, 0}};
    const auto out = Distribute_Loads(L, nb, loads, {});
    ASSERT_EQ(out[2].Point.size(), 1u);
    EXPECT_EQ(out[2].Point[0].F, -5.0);
    EXPECT_EQ(out[2].Point[0].xi, 1.0);
    EXPECT_EQ(out[2].Point[0].zF, 7.0);
    EXPECT_TRUE(out[3].Point.empty());
    ASSERT_EQ(out[1].Point.size(), 1u);
    EXPECT_EQ(out[1].Point[0].xi, 0.0);
    ASSERT_EQ(out[nb].Point.size(), 1u);
    EXPECT_EQ(out[nb].Point[0].F, -7.0);
    EXPECT_EQ(out[nb].Point[0].xi, 1.0);
    ASSERT_EQ(out[7].Point.size(), 1u);
    EXPECT_NEAR(out[7].Point[0].xi, 0.25, 1E-5);
    int total = 0;
    for (int e = 1; e <= nb; ++e) total += static_cast<int>(out[e].Point.size());
    EXPECT_EQ(total, 4);
}

TEST(SolveMcrModel, PointLoadJustBeyondTheLastElementStaysOnTheBeam)
{
    const std::vector<float> L = Lengths(3, 10.0f);
    const auto out = Distribute_Loads(L, 3, {{-1, std::nextafter(30.0f, 31.0f), 0}}, {});
    ASSERT_EQ(out[3].Point.size(), 1u);
    EXPECT_EQ(out[3].Point[0].xi, 1.0);
}

TEST(SolveMcrModel, DistributedLoadPieces)
{
    const std::vector<float> L = Lengths(5, 10.0f);
    struct Piece {
        int e;
        double qa, xia, qb, xib;
    };
    struct Case {
        const char *what;
        Type_DistLoad q;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        {"whole beam, trapezoid from 1 to 6",
         {1, 0, 6, 50, 2},
         {{1, 1, 0, 2, 1}, {2, 2, 0, 3, 1}, {3, 3, 0, 4, 1}, {4, 4, 0, 5, 1}, {5, 5, 0, 6, 1}}},
        {"from node 2 into element 2", {-2, 10, -2, 15, 0}, {{2, -2, 0, -2, 0.5}}},
        {"inside element 3", {-1, 22, -3, 27, 0}, {{3, -1, 0.2, -3, 0.7}}},
        {"across elements 1 to 3", {1, 5, 3, 25, 0}, {{1, 1, 0.5, 1.5, 1}, {2, 1.5, 0, 2.5, 1}, {3, 2.5, 0, 3, 0.5}}},
        {"ending on node 4 leaves a piece of zero length",
         {1, 10, 3, 30, 0},
         {{2, 1, 0, 2, 1}, {3, 2, 0, 3, 1}, {4, 3, 0, 3, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = Distribute_Loads(L, 5, {}, {c.q});
        std::size_t found = 0;
        for (int e = 1; e <= 5; ++e) found += out[e].Dist.size();
        ASSERT_EQ(found, c.pieces.size());
        for (const Piece &p : c.pieces) {
            ASSERT_EQ(out[p.e].Dist.size(), 1u) << "element " << p.e;
            const ElemDistLoad &d = out[p.e].Dist[0];
            EXPECT_NEAR(d.qa, p.qa, 1E-6);
            EXPECT_NEAR(d.xia, p.xia, 1E-6);
            EXPECT_NEAR(d.qb, p.qb, 1E-6);
            EXPECT_NEAR(d.xib, p.xib, 1E-6);
            EXPECT_EQ(d.zq, c.q.zq);
        }
    }
}

namespace {

using Dense = std::vector<std::vector<double>>;

Dense ToDense(const PackedMatrix &A)
{
    const int n = A.Order();
    Dense d(static_cast<std::size_t>(n) + 1, std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0));
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) d[i][j] = A.Get(i, j);
    return d;
}

// T^T A T with T the identity but T(a, a+1) = T(a+2, a+3) = z.
Dense Congruence(const Dense &A, int a, double z)
{
    const std::size_t n = A.size() - 1;
    Dense T(n + 1, std::vector<double>(n + 1, 0.0));
    for (std::size_t i = 1; i <= n; ++i) T[i][i] = 1.0;
    T[a][a + 1] = z;
    T[a + 2][a + 3] = z;
    Dense AT(n + 1, std::vector<double>(n + 1, 0.0)), R = AT;
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= n; ++j)
            for (std::size_t k = 1; k <= n; ++k) AT[i][j] += A[i][k] * T[k][j];
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= n; ++j)
            for (std::size_t k = 1; k <= n; ++k) R[i][j] += T[k][i] * AT[k][j];
    return R;
}

} // namespace

TEST(SolveMcrModel, OffsetNodeDofsIsTheCongruenceWithTheHeight)
{
    // Three nodes (12 DOFs). One matrix full, one banded like a beam (each node's
    // rows reach back into the previous node only); the middle node and the last
    // node are moved to a height in turn.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(-5.0, 5.0);
    for (bool banded : {false, true}) {
        for (int node : {2, 3}) {
            SCOPED_TRACE(testing::Message() << "banded " << banded << ", node " << node);
            PackedMatrix K(12), G(12);
            for (int i = 1; i <= 12; ++i)
                for (int j = 1; j <= i; ++j) {
                    if (banded && (i - 1) / 4 - (j - 1) / 4 > 1) continue;
                    K.At(i, j) = u(gen) + (i == j ? 50.0 : 0.0);
                    G.At(i, j) = u(gen);
                }
            const Dense k0 = ToDense(K), g0 = ToDense(G);
            const float z = -15.25f;
            Offset_NodeDofs(3, node, K, G, z);
            const Dense kx = Congruence(k0, 4 * (node - 1) + 1, z), gx = Congruence(g0, 4 * (node - 1) + 1, z);
            for (int i = 1; i <= 12; ++i)
                for (int j = 1; j <= i; ++j) {
                    EXPECT_NEAR(K.Get(i, j), kx[i][j], 1E-9 * (1 + std::fabs(kx[i][j]))) << i << "," << j;
                    EXPECT_NEAR(G.Get(i, j), gx[i][j], 1E-9 * (1 + std::fabs(gx[i][j]))) << i << "," << j;
                }
        }
    }
}

TEST(SolveMcrModel, ModeTransformAndNormalisation)
{
    // node 2 at z = 10: v = v_bar + z theta, v' = v_bar' + z theta'
    std::vector<double> mode = {0, 1, 0.5, 0, 0, 0.5, -0.2, 0.25, 0.01};
    Transform_Mode({0.0f, 0.0f, 10.0f}, 2, mode);
    EXPECT_DOUBLE_EQ(mode[1], 1.0);
    EXPECT_DOUBLE_EQ(mode[5], -1.5);
    EXPECT_DOUBLE_EQ(mode[7], 0.35);

    Type_NodeMode out;
    ASSERT_TRUE(Normalise_Mode(mode, 8, out));
    ASSERT_EQ(out.size(), 9u);
    EXPECT_EQ(out[5], -1.0); // the largest magnitude keeps its sign
    EXPECT_DOUBLE_EQ(out[1], 1.0 / 1.5);
    EXPECT_DOUBLE_EQ(out[6], -0.2 / 1.5);

    EXPECT_FALSE(Normalise_Mode(std::vector<double>(9, 0.0), 8, out));
    EXPECT_EQ(out, std::vector<double>(9, 0.0));
    std::vector<double> bad(9, 1.0);
    bad[3] = std::nan("");
    EXPECT_FALSE(Normalise_Mode(bad, 8, out));
    EXPECT_EQ(out, std::vector<double>(9, 0.0));
}

TEST(SolveMcrModel, AssemblyRefusesTermsThatAreNotFiniteNumbers)
{
    // A file cannot carry such values; a model built in code can.
    Type_BeamModel b;
    b.NB = 2;
    b.E = 2100000;
    b.G = 807690;
    b.L = {0, 10, 10};
    b.Iz = {0, 600, 600};
    b.It = {0, 20, 20};
    b.Iw = {0, 1E+5, 1E+5};
    b.Betaz = {0, 0, 0};
    b.Springs.assign(3, RigidSprings());
    b.M1 = {0, 100, 100};
    b.M2 = {0, 100, 100};
    b.Rv = b.Rt = b.Rvp = b.Rtp = {0, -1, 0, -1};
    b.z = {0, 0, 0, 0};
    b.Ltot = 20;
    PackedMatrix K, G;
    EXPECT_EQ(Assemble_Model(b, Distribute_Loads(b.L, 2, {}, {}), K, G), Assembly_Status::Done);
    b.M2[2] = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Assemble_Model(b, Distribute_Loads(b.L, 2, {}, {}), K, G), Assembly_Status::NonFinite);
    b.M2[2] = 100;
    b.z[2] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Assemble_Model(b, Distribute_Loads(b.L, 2, {}, {}), K, G), Assembly_Status::NonFinite);
}

namespace {

// A beam of nb elements of 10 cm, fork supports (v and theta held at both ends).
Type_BeamModel ForkModel(int nb)
{
    Type_BeamModel b;
    b.NB = nb;
    b.E = 2100000;
    b.G = 807690;
    const std::size_t ne = static_cast<std::size_t>(nb) + 1, nn = ne + 1;
    b.L.assign(ne, 10.0f);
    b.Iz.assign(ne, 603.78f);
    b.It.assign(ne, 20.28f);
    b.Iw.assign(ne, 126332.0f);
    b.Betaz.assign(ne, 0.0f);
    b.Springs.assign(ne, RigidSprings());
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

} // namespace

// The motions without strain, worked out from the restraints and connections alone.
TEST(SolveMcrModel, MechanismsFromTheRestraintsAndConnections)
{
    const int nb = 10;
    struct Case {
        const char *what;
        std::function<void(Type_BeamModel &)> change;
        bool mechanism;
    };
    const Case cases[] = {
        {"fork supports", [](Type_BeamModel &) {}, false},
        // any spring holds, however weak
        {"a weak lateral spring at one end", [](Type_BeamModel &b) { b.Rv[nb + 1] = 1E-3; }, false},
        {"no lateral hold at one end", [](Type_BeamModel &b) { b.Rv[nb + 1] = 0; }, true},
        // theta' of node 1 connected to nothing, then held by a node spring
        {"first element's warping released", [](Type_BeamModel &b) { b.Springs[1][4] = 0; }, true},
        {"... and held at the node",
         [](Type_BeamModel &b) {
             b.Springs[1][4] = 0;
             b.Rtp[1] = 5;
         },
         false},
        // the twist cut at an element's end: each part keeps a fork support
        {"twist released at an element's end", [](Type_BeamModel &b) { b.Springs[nb / 2][6] = 0; }, false},
        {"... and no twist held at the far end",
         [](Type_BeamModel &b) {
             b.Springs[nb / 2][6] = 0;
             b.Rt[nb + 1] = 0;
         },
         true},
        // v and v' both released at an element's end: the node floats on the next element
        {"lateral cut at an element's end",
         [](Type_BeamModel &b) { b.Springs[nb / 2][5] = b.Springs[nb / 2][7] = 0; }, true},
        // lateral restraints at a height and no twist held: two at one height leave the
        // turn about their axis, a third at another height holds it
        {"restrained axis without twist hold",
         [](Type_BeamModel &b) {
             b.Rt[1] = b.Rt[nb + 1] = 0;
             b.z[1] = b.z[nb + 1] = 15.0f;
         },
         true},
        {"... and a third restraint lower down",
         [](Type_BeamModel &b) {
             b.Rt[1] = b.Rt[nb + 1] = 0;
             b.z[1] = b.z[nb + 1] = 15.0f;
             b.Rv[nb / 2 + 1] = -1;
             b.z[nb / 2 + 1] = -15.0f;
         },
         false},
        {"an element without lateral bending stiffness", [](Type_BeamModel &b) { b.Iz[3] = 0.0f; }, true},
        {"an element without torsion constant", [](Type_BeamModel &b) { b.It[3] = 0.0f; }, true},
    };
    for (const Case &c : cases) {
        Type_BeamModel b = ForkModel(nb);
        c.change(b);
        EXPECT_EQ(Has_Mechanism(b), c.mechanism) << c.what;
    }
}
