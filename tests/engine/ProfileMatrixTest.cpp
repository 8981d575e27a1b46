#include <gtest/gtest.h>

#include <cmath>

#include "BeamModelSupport.h"
#include "engine/ProfileMatrix.h"

using Mod_StabMat::Build_StabMat;
using Mod_StabMat::Factor_Sky;
using Mod_StabMat::Index_Sky;
using Mod_StabMat::PivotState;
using Mod_StabMat::ProfileMatrix;
using Mod_Vorlix::PackedMatrix;

namespace {

// Packed matrix from a lower triangle given row by row.
PackedMatrix Packed(int n, const std::vector<double> &tri)
{
    PackedMatrix m(n);
    for (int i = 1, p = 0; i <= n; ++i)
        for (int j = 1; j <= i; ++j, ++p)
            if (tri[p] != 0.0) m.At(i, j) = tri[p];
    return m;
}

ProfileMatrix Profile(const PackedMatrix &K)
{
    ProfileMatrix P;
    Build_StabMat(K, PackedMatrix(K.Order()), 0.0, P);
    return P;
}

// tridiag(-1, 2, -1) of order n: determinant n + 1, eigenvalues 2 - 2 cos(k pi/(n+1)).
PackedMatrix SecondDifference(int n)
{
    PackedMatrix m(n);
    for (int i = 1; i <= n; ++i) {
        m.At(i, i) = 2.0;
        if (i > 1) m.At(i, i - 1) = -1.0;
    }
    return m;
}

PackedMatrix Diagonal(std::initializer_list<double> d)
{
    PackedMatrix m(static_cast<int>(d.size()));
    int i = 0;
    for (double v : d) {
        ++i;
        m.At(i, i) = v;
    }
    return m;
}

} // namespace

TEST(Profile, DiagonalMatrix)
{
    ProfileMatrix P = Profile(Packed(3, {3, 0, 0.5, 0, 0, 20}));
    EXPECT_EQ(P.Ptr, (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    const Mod_StabMat::FactorResult f = Factor_Sky(P);
    EXPECT_EQ(f.State, PivotState::Positive);
    EXPECT_EQ(P.A, (std::vector<double>{0, 3, 0.5, 20})); // the pivots, as they were
}

TEST(Profile, TwoByTwoWorkedByHand)
{
    ProfileMatrix P = Profile(Packed(2, {4, 2, 3}));
    EXPECT_EQ(P.A, (std::vector<double>{0, 4, 3, 2}));
    EXPECT_EQ(P.Ptr, (std::vector<std::int64_t>{0, 1, 2, 4}));
    EXPECT_EQ(Index_Sky(P, 1, 2), 3);
    EXPECT_EQ(Index_Sky(P, 2, 1), 3);

    const Mod_StabMat::FactorResult f = Factor_Sky(P);
    EXPECT_EQ(f.State, PivotState::Positive);
    EXPECT_EQ(P.A, (std::vector<double>{0, 4, 2, 0.5}));

    std::vector<double> X{0, 2, 3};
    Mod_StabMat::Solve_Sky(P, X);
    EXPECT_DOUBLE_EQ(X[1], 0.0);
    EXPECT_DOUBLE_EQ(X[2], 1.0);
}

TEST(Profile, RowsStartAtTheirFirstNonZeroTerm)
{
    // Row 3 holds columns 3 and 2; a zero inside row 4's profile is stored.
    const PackedMatrix K = Packed(4, {5, 0, 5, 0, 1, 5, 2, 0, 1, 5});
    ProfileMatrix P = Profile(K);
    EXPECT_EQ(P.Ptr, (std::vector<std::int64_t>{0, 1, 2, 3, 5, 9}));
    EXPECT_EQ(Index_Sky(P, 3, 1), 0);
    EXPECT_EQ(Index_Sky(P, 2, 3), P.Ptr[3] + 1);
    EXPECT_EQ(Index_Sky(P, 4, 2), P.Ptr[4] + 2);
    EXPECT_EQ(P.A[Index_Sky(P, 4, 2)], 0.0);
    // K + mu G: a term that cancels exactly is left out of the profile.
    PackedMatrix G(4);
    G.At(3, 2) = -0.5;
    ProfileMatrix Q;
    Build_StabMat(K, G, 2.0, Q);
    EXPECT_EQ(Q.Ptr[4] - Q.Ptr[3], 1);
}

TEST(Profile, FailingPivots)
{
    // First pivot -1: the other rows untouched.
    ProfileMatrix P = Profile(Packed(3, {-1, 2, 7, 0, 3, 9}));
    const std::vector<double> before = P.A;
    Mod_StabMat::FactorResult f = Factor_Sky(P);
    EXPECT_EQ(f.State, PivotState::NotPositive);
    EXPECT_EQ(f.Row, 1);
    EXPECT_EQ(P.A, before);

    // A row with nothing at all keeps its zero diagonal: not positive definite.
    ProfileMatrix Z = Profile(Packed(3, {2, 0, 0, 1, 0, 2}));
    EXPECT_EQ(Z.Ptr[3] - Z.Ptr[2], 1);
    f = Factor_Sky(Z);
    EXPECT_EQ(f.State, PivotState::NotPositive);
    EXPECT_EQ(f.Row, 2);

    // Singular: the pivot of the last row reduces to exactly 0.
    ProfileMatrix S = Profile(Packed(2, {1, 1, 1}));
    EXPECT_EQ(Factor_Sky(S).State, PivotState::NotPositive);

    // Not-a-number or infinite values are a failure of their own.
    const double inf = HUGE_VAL, nan = std::nan("");
    for (const std::vector<double> &tri : {std::vector<double>{4, nan, 5}, std::vector<double>{inf, 1, 5},
                                           std::vector<double>{4, inf, 5}}) {
        ProfileMatrix B = Profile(Packed(2, tri));
        EXPECT_EQ(Factor_Sky(B).State, PivotState::NonFinite);
    }
}

TEST(Profile, FactorAndSolveOfABandedMatrix)
{
    for (int n : {8, 1000}) {
        ProfileMatrix P = Profile(SecondDifference(n));
        const Mod_StabMat::FactorResult f = Factor_Sky(P);
        ASSERT_EQ(f.State, PivotState::Positive);
        // the product of the pivots is det = n + 1
        double det = 1.0;
        for (int i = 1; i <= n; ++i) det *= P.A[static_cast<std::size_t>(P.Ptr[i])];
        EXPECT_NEAR(det, n + 1.0, 1E-9 * n);

        // The solution of A x = b for b = A x*, x*(i) = sin(i) + i/n.
        std::vector<double> x(n + 1), b(n + 1, 0.0);
        for (int i = 1; i <= n; ++i) x[i] = std::sin(i) + double(i) / n;
        for (int i = 1; i <= n; ++i) b[i] = 2 * x[i] - (i > 1 ? x[i - 1] : 0) - (i < n ? x[i + 1] : 0);
        Mod_StabMat::Solve_Sky(P, b);
        for (int i = 1; i <= n; ++i) EXPECT_NEAR(b[i], x[i], 1E-8) << i;
    }
}

// The profile of a beam model holds only its band: a node's rows reach back into
// the previous node (heights 5, 6, 7, 8), node 1's rows have 1, 2, 3, 4 terms.
TEST(Profile, BeamProfileGrowsLinearlyWithTheElements)
{
    using namespace BeamModelSupport;
    for (int nb : {50, 300}) {
        const Beam b = BuildBeam(nb, 1000.0, Section{}, [](double) { return 100000.0; }, ForkEnds(nb));
        ProfileMatrix P;
        Build_StabMat(b.K, b.G, 1.0, P);
        EXPECT_EQ(P.Length(), 10 + 26 * nb) << nb;
        EXPECT_EQ(static_cast<std::int64_t>(P.A.size()), P.Length() + 1);
    }
}

// The inertia: tridiag(-1, 2, -1) of order 10 minus s I has the eigenvalues
// 2 - 2 cos(k pi / 11) - s, so as many negative pivots as k with 2 - 2 cos(k pi/11) < s,
// and |det| the product of the eigenvalues' sizes; up to the first negative pivot the
// factors are those of Factor_Sky, bit for bit, though each row is factorised as it is
// built.
TEST(Profile, InertiaCountsTheEigenvaluesBelowTheShift)
{
    const int n = 10;
    for (double s : {0.0, 0.5, 1.3, 2.0 + 1E-3, 3.9, 5.0}) {
        PackedMatrix K(n), G(n);
        for (int i = 1; i <= n; ++i) {
            K.At(i, i) = 2.0;
            if (i > 1) K.At(i, i - 1) = -1.0;
            G.At(i, i) = -1.0;
        }
        int below = 0;
        double log2det = 0.0;
        for (int k = 1; k <= n; ++k) {
            const double lambda = 2 - 2 * std::cos(k * 3.14159265358979323846 / (n + 1)) - s;
            below += lambda < 0;
            log2det += std::log2(std::fabs(lambda));
        }
        ProfileMatrix P, Q;
        Build_StabMat(K, G, s, Q);
        const Mod_StabMat::InertiaResult f = Mod_StabMat::Build_Factor_Inertia(K, G, s, P);
        const Mod_StabMat::FactorResult g = Factor_Sky(Q);
        EXPECT_TRUE(f.Complete) << s;
        EXPECT_EQ(f.Negative, below) << s;
        EXPECT_NEAR(f.Log2Det, log2det, 1E-9) << s;
        EXPECT_EQ(f.State, g.State) << s;
        const int rows = below > 0 ? f.Row : n;
        if (below > 0) {
            EXPECT_EQ(f.Row, g.Row);
        }
        for (int i = 1; i <= rows; ++i)
            for (std::int64_t p = P.Ptr[i]; p < P.Ptr[i + 1]; ++p) EXPECT_EQ(P.A[p], Q.A[p]) << s << " " << i;
    }

    // a zero pivot ends it: the count so far, not complete; a non-finite pivot after a
    // negative one leaves the matrix not positive definite, before any it is NonFinite
    ProfileMatrix Z;
    Mod_StabMat::InertiaResult f = Mod_StabMat::Build_Factor_Inertia(Diagonal({1, -1, 0, 2}), PackedMatrix(4), 0.0, Z);
    EXPECT_EQ(f.State, PivotState::NotPositive);
    EXPECT_EQ(f.Row, 2);
    EXPECT_EQ(f.Negative, 1);
    EXPECT_FALSE(f.Complete);
    EXPECT_EQ(Mod_StabMat::Build_Factor_Inertia(Diagonal({1, -1, NAN}), PackedMatrix(3), 0.0, Z).State,
              PivotState::NotPositive);
    f = Mod_StabMat::Build_Factor_Inertia(Diagonal({1, NAN, -1}), PackedMatrix(3), 0.0, Z);
    EXPECT_EQ(f.State, PivotState::NonFinite);
    EXPECT_EQ(f.Row, 2);
}
