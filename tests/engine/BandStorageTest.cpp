// The global matrices held row by row from each row's reach: the storage a beam
// needs, terms outside it, widening beyond it, and the reuse of the storage from
// one assembly to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/Mod_Eigen_Choleski.h"
#include "engine/PackedMatrix.h"
#include "engine/ProfileMatrix.h"
#include "engine/Solve_Mcr_Model.h"

#include "BeamModelSupport.h"
#include "PackedTriangle.h"

using namespace Mod_Vorlix;

namespace {

// A beam of nb elements of 10 cm with fork ends, a lateral restraint at z = -15 cm
// at every node, a released warping connection and a point load on the top flange:
// every kind of term the assembly writes.
Type_BeamModel Beam(int nb)
{
    Type_BeamModel b = BeamModelSupport::ForkModel(nb);
    const std::size_t ne = static_cast<std::size_t>(nb) + 1, nn = ne + 1;
    b.Betaz.assign(ne, -2.5f);
    b.Springs[nb / 2][4] = 5E+7;
    b.M1.assign(ne, 0.0f);
    b.M2.assign(ne, 0.0f);
    for (int e = 1; e <= nb; ++e) {
        b.M1[e] = 1000.0f * static_cast<float>(e - 1);
        b.M2[e] = 1000.0f * static_cast<float>(e);
    }
    b.Rv.assign(nn, -1.0);
    b.z.assign(nn, -15.0f);
    b.PointLoads.push_back({-100.0f, 5.0f * static_cast<float>(nb), 15.0f});
    return b;
}

} // namespace

TEST(BandStorage, ABeamOfThreeHundredElementsHoldsItsProfileOnly)
{
    const Type_BeamModel beam = Beam(300);
    const auto loads = Distribute_Loads(beam.L, beam.NB, beam.PointLoads, beam.DistLoads);
    PackedMatrix K, G;
    ASSERT_EQ(Assemble_Model(beam, loads, K, G), Assembly_Status::Done);
    // node 1 holds 1 + 2 + 3 + 4 terms, every other node 5 + 6 + 7 + 8
    EXPECT_EQ(K.Order(), 1204);
    EXPECT_EQ(Pos_Packed(K.Order(), K.Order()), 725410);
    EXPECT_EQ(K.Stored(), 10 + 26 * 300);
    EXPECT_EQ(G.Stored(), 10 + 26 * 300);
    // the assembly, the restraints at a height and the springs stay within the reach
    for (int i = 1; i <= 1204; ++i) {
        EXPECT_EQ(K.RowReach(i), PackedMatrix::NodeBandReach(i)) << i;
        EXPECT_GE(K.RowStart(i), K.RowReach(i)) << i;
    }
    EXPECT_EQ(K.Get(1204, 1196), 0.0); // two nodes apart: outside every row's reach
    EXPECT_NE(K.Get(1204, 1197), 0.0);
}

TEST(BandStorage, SecondAssemblyReusesTheStorageAndGivesTheSameTerms)
{
    const Type_BeamModel beam = Beam(60);
    const auto loads = Distribute_Loads(beam.L, beam.NB, beam.PointLoads, beam.DistLoads);
    PackedMatrix K, G;
    ASSERT_EQ(Assemble_Model(beam, loads, K, G), Assembly_Status::Done);
    const std::vector<double> k1 = Triangle(K), g1 = Triangle(G);
    const double *kData = K.Data();

    // what a solver leaves behind (a factor in K) is cleared by the next assembly
    ASSERT_EQ(Mod_Eigen::Choleski(K, 1E-5), 0);
    ASSERT_EQ(Assemble_Model(beam, loads, K, G), Assembly_Status::Done);
    EXPECT_EQ(K.Data(), kData);
    EXPECT_EQ(Triangle(K), k1);
    EXPECT_EQ(Triangle(G), g1);

    // another beam size takes storage of its own size
    const Type_BeamModel small = Beam(50);
    ASSERT_EQ(Assemble_Model(small, Distribute_Loads(small.L, 50, small.PointLoads, small.DistLoads), K, G),
              Assembly_Status::Done);
    EXPECT_EQ(K.Order(), 204);
    EXPECT_EQ(K.Stored(), 10 + 26 * 50);
}

// The band and the whole triangle hold the same matrix: every factorisation gives
// the same numbers to the last bit.
TEST(BandStorage, BandAndWholeTriangleFactoriseAlike)
{
    const Type_BeamModel beam = Beam(50);
    const auto loads = Distribute_Loads(beam.L, beam.NB, beam.PointLoads, beam.DistLoads);
    PackedMatrix K, G;
    ASSERT_EQ(Assemble_Model(beam, loads, K, G), Assembly_Status::Done);
    const int n = K.Order();
    PackedMatrix wholeK(n, std::vector<int>(n + 1, 1)), wholeG = wholeK;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= i; ++j) {
            wholeK.Add(i, j, K.Get(i, j));
            wholeG.Add(i, j, G.Get(i, j));
        }
    ASSERT_EQ(wholeK.Stored(), Pos_Packed(K.Order(), K.Order()));

    Mod_StabMat::ProfileMatrix band, whole;
    Mod_StabMat::Build_StabMat(K, G, 3.7, band);
    Mod_StabMat::Build_StabMat(wholeK, wholeG, 3.7, whole);
    EXPECT_EQ(band.Ptr, whole.Ptr);
    const auto fb = Mod_StabMat::Factor_Sky(band), fw = Mod_StabMat::Factor_Sky(whole);
    EXPECT_EQ(fb.State, fw.State);
    EXPECT_EQ(fb.Row, fw.Row);
    EXPECT_EQ(band.A, whole.A);

    ASSERT_EQ(Mod_Eigen::Choleski(K, 1E-5), Mod_Eigen::Choleski(wholeK, 1E-5));
    EXPECT_EQ(Triangle(K), Triangle(wholeK));
}

TEST(BandStorage, TermsLeftOfTheReachWidenIt)
{
    // A band of half-width 1, then terms stored far left of it in a random order:
    // every term reads back, the rows in between keep theirs, the columns know the
    // last row that reaches them.
    const int n = 9;
    std::vector<int> reach(n + 1);
    for (int i = 1; i <= n; ++i) reach[i] = std::max(1, i - 1);
    PackedMatrix a(n, reach);
    double dense[n + 1][n + 1] = {};
    for (int i = 1; i <= n; ++i)
        for (int j = reach[i]; j <= i; ++j) a.At(i, j) = dense[i][j] = 10 * i + j;
    EXPECT_EQ(a.Stored(), 1 + 2 * (n - 1));

    std::mt19937 gen(3);
    std::vector<std::pair<int, int>> far = {{9, 1}, {5, 2}, {7, 3}, {9, 6}, {4, 1}, {6, 1}};
    std::shuffle(far.begin(), far.end(), gen);
    for (auto [i, j] : far) a.At(j, i) = dense[i][j] = -(10 * i + j); // either order
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= i; ++j) EXPECT_EQ(a.Get(i, j), dense[i][j]) << i << "," << j;
    EXPECT_EQ(a.RowStart(9), 1);
    EXPECT_EQ(a.RowStart(8), 7);
    EXPECT_EQ(a.ColumnEnd(1), 9);
    EXPECT_EQ(a.ColumnEnd(2), 9);
    EXPECT_EQ(a.ColumnEnd(7), 9);
    EXPECT_EQ(a.ColumnEnd(8), 9);

    // cleared: every term 0, every start back at the diagonal, the storage kept
    const std::int64_t stored = a.Stored();
    a.Clear();
    EXPECT_EQ(a.Stored(), stored);
    EXPECT_EQ(Triangle(a), std::vector<double>(Pos_Packed(n, n) + 1, 0.0));
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(a.RowStart(i), i);
        EXPECT_EQ(a.ColumnEnd(i), i);
    }
}
