// The pieces of the Mcr model: spring values, moments and Mmax, load distribution,
// restraints at a height and the mode's normalisation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "engine/Solve_Mcr_Model.h"

#include "BeamModelSupport.h"

using namespace Mod_Vorlix;
using BeamModelSupport::ForkModel;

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

namespace {

// The smallest eigenvalue of the symmetric matrix a, by cyclic Jacobi rotations.
double SmallestEigenvalue(std::vector<std::vector<double>> a)
{
    const std::size_t n = a.size();
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                if (i != j) off += a[i][j] * a[i][j];
        if (off < 1E-30) break;
        for (std::size_t p = 0; p < n; ++p)
            for (std::size_t q = p + 1; q < n; ++q) {
                if (a[p][q] == 0.0) continue;
                const double th = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                const double t = (th >= 0 ? 1.0 : -1.0) / (std::fabs(th) + std::sqrt(th * th + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (std::size_t k = 0; k < n; ++k) {
                    const double kp = a[k][p], kq = a[k][q];
                    a[k][p] = c * kp - s * kq;
                    a[k][q] = s * kp + c * kq;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const double pk = a[p][k], qk = a[q][k];
                    a[p][k] = c * pk - s * qk;
                    a[q][k] = s * pk + c * qk;
                }
            }
    }
    double m = a[0][0];
    for (std::size_t i = 1; i < n; ++i) m = std::min(m, a[i][i]);
    return m;
}

} // namespace

// On random short beams (uneven elements, random node springs at random heights,
// released element ends, with and without warping stiffness), the kinematic rule
// agrees with the assembled K itself: a mechanism exactly when K, scaled to a unit
// diagonal, has an eigenvalue of 0 (or a DOF has no stiffness at all). Finite node
// springs keep K well conditioned enough for the eigenvalues to tell.
TEST(SolveMcrModel, MechanismsAgreeWithTheStiffnessMatrix)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    int mechanisms = 0, held = 0;
    for (int t = 0; t < 400; ++t) {
        const double restrained = t % 2 == 0 ? 0.25 : 0.55;
        const int nb = 4;
        Type_BeamModel b = ForkModel(nb);
        b.Rv.assign(nb + 2, 0.0);
        b.Rt.assign(nb + 2, 0.0);
        b.Ltot = 0.0f;
        for (int e = 1; e <= nb; ++e) {
            b.L[e] = u(rng) < 0.5 ? 50.0f : static_cast<float>(100 + 200 * u(rng));
            b.Ltot += b.L[e];
            b.Iw[e] = u(rng) < 0.5 ? 0.0f : 1E5f;
            for (int k = 2; k <= 8; ++k)
                if (u(rng) < 0.06) b.Springs[e][k] = 0.0;
        }
        for (int i = 1; i <= nb + 1; ++i) {
            if (u(rng) < restrained) b.Rv[i] = 1E4;
            if (u(rng) < restrained) b.Rt[i] = 1E7;
            if (u(rng) < 0.15) b.Rvp[i] = 1E8;
            if (u(rng) < 0.15) b.Rtp[i] = 1E9;
            const double r = u(rng);
            b.z[i] = r < 0.5 ? 0.0f : r < 0.75 ? 15.0f : -15.0f;
        }
        PackedMatrix K, G;
        const Assembly_Status assembled = Assemble_Model(b, Distribute_Loads(b.L, nb, {}, {}), K, G);
        // an element released so that it floats within its own connections cannot
        // be condensed (the driver refuses it with status 11)
        if (assembled == Assembly_Status::ReleaseFailed) continue;
        ASSERT_EQ(assembled, Assembly_Status::Done);
        const int n = K.Order();
        bool singular = false;
        std::vector<std::vector<double>> a(n, std::vector<double>(n));
        for (int i = 1; i <= n && !singular; ++i) singular = !(K.Get(i, i) > 0.0);
        if (!singular) {
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j) a[i - 1][j - 1] = K.Get(i, j) / std::sqrt(K.Get(i, i) * K.Get(j, j));
            const double smallest = SmallestEigenvalue(a);
            ASSERT_TRUE(smallest < 1E-12 || smallest > 1E-8) << "case " << t << ": " << smallest;
            singular = smallest < 1E-12;
        }
        EXPECT_EQ(Has_Mechanism(b), singular) << "case " << t;
        ++(singular ? mechanisms : held);
    }
    EXPECT_GT(mechanisms, 100);
    EXPECT_GT(held, 100);
}
