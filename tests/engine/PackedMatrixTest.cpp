#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Mod_Eigen_Choleski.h"
#include "engine/PackedMatrix.h"

#include "PackedTriangle.h"

using Mod_Vorlix::ElemMatrix;
using Mod_Vorlix::PackedMatrix;
using Mod_Vorlix::Pos_Packed;

TEST(PackedStorage, PositionsFollowTheRowByRowTriangle)
{
    EXPECT_EQ(Pos_Packed(1, 1), 1);
    EXPECT_EQ(Pos_Packed(2, 1), 2);
    EXPECT_EQ(Pos_Packed(2, 2), 3);
    EXPECT_EQ(Pos_Packed(3, 1), 4);
    EXPECT_EQ(Pos_Packed(8, 8), 36);
    EXPECT_EQ(Pos_Packed(404, 404), 81810);
    EXPECT_EQ(Mod_Eigen::Index_Packed(3, 2), 5);
    EXPECT_EQ(Mod_Eigen::Index_Packed(4, 4), 10);
    // 64-bit positions: well past the 32-bit range
    EXPECT_EQ(Pos_Packed(100000, 100000), 5000050000LL);

    PackedMatrix m(3);
    m.At(1, 3) = 7.0; // either order addresses the lower triangle
    EXPECT_EQ(Triangle(m)[Pos_Packed(3, 1)], 7.0);
    EXPECT_EQ(m.Get(3, 1), 7.0);
    EXPECT_EQ(m.RowStart(3), 1);
}

// Two elements with distinct terms, assembled, against the hand-assembled matrix.
TEST(PackedStorage, TwoElementAssemblyEqualsHandAssembly)
{
    ElemMatrix ke1{}, ke2{};
    for (int p = 1; p <= 36; ++p) {
        ke1[p] = p;
        ke2[p] = 100 + p;
    }
    PackedMatrix K(12);
    Mod_Vorlix::Assemble_Packed(1, ke1, K);
    Mod_Vorlix::Assemble_Packed(2, ke2, K);

    // Hand-assembled, full square: element e's local (I, J) at (4(e-1)+I, 4(e-1)+J).
    double full[13][13] = {};
    for (int e = 1; e <= 2; ++e) {
        const ElemMatrix &ke = e == 1 ? ke1 : ke2;
        for (int I = 1; I <= 8; ++I)
            for (int J = 1; J <= 8; ++J) {
                const int p = I >= J ? (I * (I - 1)) / 2 + J : (J * (J - 1)) / 2 + I;
                full[4 * (e - 1) + I][4 * (e - 1) + J] += ke[p];
            }
    }
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) EXPECT_EQ(K.Get(i, j), full[i][j]) << i << "," << j;

    // Spot values worked by hand.
    EXPECT_EQ(K.Get(5, 5), 15 + 101);   // end v of element 1 + start v of element 2
    EXPECT_EQ(K.Get(8, 6), 34 + 108);   // (8,6) of element 1 + (4,2) of element 2
    EXPECT_EQ(K.Get(9, 5), 111);        // element 2 only
    EXPECT_EQ(K.Get(9, 4), 0);          // node 1 and node 3 are not coupled
    EXPECT_EQ(K.Get(12, 12), 136);
    // Row starts: node 1 and node 2 reach column 1, node 3 reaches node 2's first DOF.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(K.RowStart(i), 1) << i;
    for (int i = 9; i <= 12; ++i) EXPECT_EQ(K.RowStart(i), 5) << i;

    // A zero element changes nothing, not even the row starts.
    PackedMatrix before = K;
    Mod_Vorlix::Assemble_Packed(2, ElemMatrix{}, K);
    EXPECT_EQ(Triangle(K), Triangle(before));
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(K.RowStart(i), before.RowStart(i));

    EXPECT_THROW(Mod_Vorlix::Assemble_Packed(3, ke1, K), std::out_of_range);
}

namespace {
PackedMatrix FromTriangle(const std::vector<double> &tri, int n)
{
    PackedMatrix m(n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= i; ++j) m.At(i, j) = tri[Pos_Packed(i, j) - 1];
    return m;
}
} // namespace

TEST(PackedCholeski, StatusTable)
{
    struct Case {
        const char *name;
        std::vector<double> tri;
        int n;
        int status;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"positive definite", {4, 2, 5}, 2, 0},
        {"zero pivot at row 2", {4, 2, 1}, 2, -1},
        {"small pivot at row 2", {4, 2, 1.00001}, 2, 1},
        {"negative first pivot", {-1}, 1, -1},
        {"indefinite", {1, 2, 1}, 2, -1},
        {"small pivot at row 3, goes on", {1, 0, 1, 1, 0, 1.000001}, 3, 2},
        {"pivot not a number", {4, nan, 5}, 2, -1},
        {"infinite pivot", {HUGE_VAL}, 1, -1},
        {"empty", {}, 0, -1},
    };
    for (const Case &c : cases) {
        PackedMatrix m = FromTriangle(c.tri, c.n);
        EXPECT_EQ(Mod_Eigen::Choleski(m, 1E-5), c.status) << c.name;
    }

    PackedMatrix good = FromTriangle({4, 2, 5}, 2);
    Mod_Eigen::Choleski(good, 1E-5);
    EXPECT_EQ(Triangle(good), (std::vector<double>{0, 2, 1, 2}));

    PackedMatrix small = FromTriangle({4, 2, 1.00001}, 2);
    Mod_Eigen::Choleski(small, 1E-5);
    EXPECT_NEAR(small.Get(2, 2), std::sqrt(1E-5), 1E-12);
}

TEST(PackedCholeski, FactorReproducesTheMatrixAndZeroesTinyTerms)
{
    // A banded positive definite matrix of order 12 (half-bandwidth 3).
    const int n = 12;
    PackedMatrix a(n);
    for (int i = 1; i <= n; ++i) {
        a.At(i, i) = 10.0 + i;
        for (int j = std::max(1, i - 3); j < i; ++j) a.At(i, j) = std::sin(i * 7.0 + j) * 2.0;
    }
    const PackedMatrix original = a;
    PackedMatrix banded = a;
    ASSERT_EQ(Mod_Eigen::Choleski(banded, 1E-5), 0);

    double maxErr = 0.0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= i; ++j) {
            double s = 0.0;
            for (int k = 1; k <= j; ++k) s += banded.Get(i, k) * banded.Get(j, k);
            maxErr = std::max(maxErr, std::fabs(s - original.Get(i, j)));
        }
    EXPECT_LT(maxErr, 1E-12);

    // The same matrix held as a full triangle (every row from column 1) gives the
    // same factor to the last bit: skipping the zeros changes no value.
    PackedMatrix dense = original;
    for (int i = 1; i <= n; ++i) dense.WidenRow(i, 1);
    ASSERT_EQ(Mod_Eigen::Choleski(dense, 1E-5), 0);
    EXPECT_EQ(Triangle(dense), Triangle(banded));

    // A factor term below 1E-10 in magnitude comes out as exactly 0.
    PackedMatrix tiny = FromTriangle({1, 5E-11, 1}, 2);
    ASSERT_EQ(Mod_Eigen::Choleski(tiny, 1E-5), 0);
    EXPECT_EQ(tiny.Get(2, 1), 0.0);
}
