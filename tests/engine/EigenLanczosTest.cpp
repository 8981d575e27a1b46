// The lowest critical factor where the vector iteration does not settle: the sign
// count, the tridiagonal eigen-solver and the shift-and-invert Lanczos process
// against closed forms, and whole computations by both methods on beams restrained
// at one flange and on a seeded sample of ordinary beams.
#include "SolveMcrTestSupport.h"

#include "RandomBeams.h"
#include "engine/ErrCodes.h"
#include "engine/Mod_Eigen_Lanczos.h"
#include "engine/Mod_Eigen_Vector.h"
#include "engine/Solve_Mcr_Model.h"

using namespace SolveMcrTest;

namespace {

TEST(TridiagonalEigen, SecondDifferenceMatrix)
{
    // tridiag(-1, 2, -1) of order m: 2 - 2 cos(k pi / (m + 1)), vectors sin(j k pi / (m + 1))
    const int m = 12;
    std::vector<double> d(m, 2.0), e(m - 1, -1.0), z;
    ASSERT_TRUE(Mod_Eigen::Tridiagonal_Eigen(d, e, m, z));
    std::vector<double> sorted = d;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 1; k <= m; ++k) EXPECT_NEAR(sorted[k - 1], 2.0 - 2.0 * std::cos(k * Pi / (m + 1)), 1E-13);
    for (int c = 0; c < m; ++c) {
        // the vector of d[c]: its k from the eigenvalue, components up to sign and scale
        const int k = static_cast<int>(std::lround(std::acos((2.0 - d[c]) / 2.0) * (m + 1) / Pi));
        double norm = 0.0;
        for (int j = 1; j <= m; ++j) norm += std::pow(std::sin(j * k * Pi / (m + 1)), 2);
        const double sign = z[c] * std::sin(k * Pi / (m + 1)) < 0 ? -1.0 : 1.0;
        for (int j = 1; j <= m; ++j)
            EXPECT_NEAR(sign * z[(j - 1) * m + c], std::sin(j * k * Pi / (m + 1)) / std::sqrt(norm), 1E-12);
    }
    std::vector<double> one{3.0}, none, z1;
    ASSERT_TRUE(Mod_Eigen::Tridiagonal_Eigen(one, none, 1, z1));
    EXPECT_EQ(one[0], 3.0);
    EXPECT_EQ(z1, std::vector<double>{1.0});
}

// K and G of a beam file as the engine assembles them.
struct Model {
    PackedMatrix K, G;
};
Model Assemble(const DirectData &d)
{
    DirectData read;
    EXPECT_TRUE(ReadDirectDataText(DirectDataText(d), read));
    const Type_BeamModel beam = Build_BeamModel(read);
    Model m;
    EXPECT_EQ(Assemble_Model(beam, Distribute_Loads(beam.L, beam.NB, beam.PointLoads, beam.DistLoads), m.K, m.G),
              Assembly_Status::Done);
    return m;
}

// A fork beam of 1000 cm in 100 elements of a monosymmetric section under a uniform
// sagging moment of 1E+05 daN.cm. Its critical factors are those of n half-waves,
// under the moment as given (+1) or reversed (-1), in closed form.
DirectData MonoBeam(double betaz)
{
    Section s;
    s.Betaz = betaz;
    return ForkBeam(Verification::NB, Verification::Le, s, Verification::Uniform);
}
double MonoFactor(double betaz, int halfWaves, double sign)
{
    return Closed(Section()).McrMono(Verification::Span / halfWaves, betaz, sign) / 1E5;
}

TEST(SignCount, CountsTheCriticalFactorsBelow)
{
    // diag(5, 5, 5) + mu diag(-1, -2, -5): critical factors 1, 2.5 and 5
    PackedMatrix K(3), G(3);
    for (int i = 1; i <= 3; ++i) K.At(i, i) = 5.0;
    G.At(1, 1) = -1.0;
    G.At(2, 2) = -2.0;
    G.At(3, 3) = -5.0;
    Mod_StabMat::ProfileMatrix work;
    for (const auto &[mu, count] : std::vector<std::pair<double, int>>{{0.5, 0}, {1.5, 1}, {3.0, 2}, {6.0, 3}}) {
        const Mod_Eigen::SignCount c = Mod_Eigen::Count_Negatives(K, G, mu, work);
        EXPECT_TRUE(c.Valid);
        EXPECT_EQ(c.Negatives, count) << mu;
    }
    EXPECT_FALSE(Mod_Eigen::Count_Negatives(K, G, 2.5, work).Valid); // an exact zero pivot

    // The monosymmetric beam: between the closed forms of n and n + 1 half-waves the
    // count is n, under the moment and reversed (mu < 0) alike. The mesh's own
    // factors lie a little above the closed forms, so the counts are taken 1 %
    // beside them.
    const double betaz = -40.0;
    const Model m = Assemble(MonoBeam(betaz));
    for (double sign : {1.0, -1.0})
        for (int n = 0; n <= 4; ++n) {
            SCOPED_TRACE("sign " + std::to_string(sign) + ", " + std::to_string(n) + " half-waves");
            const double above = n == 0 ? 0.1 * MonoFactor(betaz, 1, sign) : 1.01 * MonoFactor(betaz, n, sign);
            const double below = 0.99 * MonoFactor(betaz, n + 1, sign);
            for (double mu : {above, below}) {
                const Mod_Eigen::SignCount c = Mod_Eigen::Count_Negatives(m.K, m.G, sign * mu, work);
                EXPECT_TRUE(c.Valid);
                EXPECT_EQ(c.Negatives, n);
            }
        }
    PackedMatrix nan = m.K;
    nan.At(5, 5) = std::nan("");
    EXPECT_TRUE(Mod_Eigen::Count_Negatives(nan, m.G, 1.0, work).NonFinite);
}

TEST(LowestCritical, ProvenWithinTheToleranceWhereTheIterationCycles)
{
    // betaz -40: the heavier top flange is compressed; the reversed moment buckles the
    // beam at a sixth of the factor, and the vector iteration cycles.
    const double betaz = -40.0, exact = MonoFactor(betaz, 1, 1.0);
    {
        Model m = Assemble(MonoBeam(betaz));
        NullObserver quiet;
        EXPECT_EQ(Mod_Eigen::EIGEN(m.K, m.G, m.K.Order(), 1E-4, 70, quiet).Status, Mod_Eigen::Status_IterationLimit);
    }
    const Model m = Assemble(MonoBeam(betaz));
    for (double tol : {1E-2, 1E-4, 1E-6}) {
        SCOPED_TRACE("tolerance " + std::to_string(tol));
        Recorder observer;
        const Mod_Eigen::LanczosResult r = Mod_Eigen::Lowest_Critical(m.K, m.G, tol, observer, 10);
        ASSERT_TRUE(r.Found);
        EXPECT_FALSE(r.Stopped);
        EXPECT_GE(r.Low / r.Up, 1.0 - tol);
        EXPECT_LE(r.Low, r.Estimate);
        EXPECT_GE(r.Up, r.Estimate);
        // the proof: no negative pivot at Low, one at Up
        Mod_StabMat::ProfileMatrix work;
        EXPECT_EQ(Mod_Eigen::Count_Negatives(m.K, m.G, r.Low, work).Negatives, 0);
        EXPECT_EQ(Mod_Eigen::Count_Negatives(m.K, m.G, r.Up, work).Negatives, 1);
        // the mesh's factor lies within 1E-5 above the closed form
        EXPECT_NEAR(r.Estimate / exact, 1.0, 1E-5);
        // its mode: one half-wave of twist, no node twisting the other way
        ASSERT_EQ(r.Mode.size(), m.K.Order() + 1u);
        const double sign = r.Mode[4 * 50 + 2] > 0 ? 1.0 : -1.0;
        for (int i = 2; i <= Verification::NB; ++i) EXPECT_GT(sign * r.Mode[4 * (i - 1) + 2], 0.0) << i;
        // progress reported from the count given on
        ASSERT_FALSE(observer.values.empty());
        EXPECT_NEAR(observer.values.back() / r.Estimate, 1.0, 1E-12);
    }
}

TEST(LowestCritical, StopGivesOnlyAFactorFoundStable)
{
    const Model m = Assemble(MonoBeam(-40.0));
    Recorder observer;
    observer.stopAfter = 0;
    StopProcess = false;
    const Mod_Eigen::LanczosResult r = Mod_Eigen::Lowest_Critical(m.K, m.G, 1E-4, observer);
    StopProcess = false;
    EXPECT_TRUE(r.Stopped);
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(r.Stable, 0.0); // the first check: nothing counted yet
    EXPECT_EQ(observer.values.size(), 1u);
}

class LanczosFallback : public SolveMcrFixture {
protected:
    // Solves by both methods at the options' tolerance (1E-4): both must give a
    // result, agreeing within 2 x the tolerance. The vector iteration's mode must
    // agree with the bisection's (normalised, up to its sign) within 1E-3 at every
    // DOF. The bisection's mode comes from a solve at a tolerance of 1E-7: its error
    // grows with the distance of its factor below the critical one (at 1E-4 it is
    // 0.06 on the continuous restraint). Returns whether the vector iteration alone
    // fails on the beam.
    bool ExpectAgreement(const DirectData &d)
    {
        Type_SolveOptions o;
        Type_SolverResult bisection, vector, reference;
        o.Method = Method_Bisection;
        EXPECT_EQ(Solve(d, bisection, o), 0) << Msg_Error;
        o.Method = Method_VectorIteration;
        EXPECT_EQ(Solve(d, vector, o), 0) << Msg_Error;
        EXPECT_EQ(Msg_Error, "");
        EXPECT_EQ(vector.Warning, "");
        EXPECT_EQ(vector.MuWarning, "");
        EXPECT_NEAR(vector.mu_cr / bisection.mu_cr, 1.0, 2.0 * o.Tolerance);

        Type_SolveOptions tight;
        tight.Method = Method_Bisection;
        tight.Tolerance = 1E-7;
        tight.MaxIterations = 200;
        EXPECT_EQ(Solve(d, reference, tight), 0) << Msg_Error;
        ExpectNormalised(vector.Mode);
        EXPECT_EQ(vector.Mode.size(), reference.Mode.size());
        double dot = 0.0;
        for (std::size_t j = 1; j < vector.Mode.size() && j < reference.Mode.size(); ++j)
            dot += vector.Mode[j] * reference.Mode[j];
        const double sign = dot < 0 ? -1.0 : 1.0;
        double gap = 0.0;
        for (std::size_t j = 1; j < vector.Mode.size() && j < reference.Mode.size(); ++j)
            gap = std::max(gap, std::fabs(sign * vector.Mode[j] - reference.Mode[j]));
        EXPECT_LT(gap, 1E-3);

        Model m = Assemble(d);
        NullObserver quiet;
        return Mod_Eigen::EIGEN(m.K, m.G, m.K.Order(), o.Tolerance, o.MaxIterations, quiet).Status != 0;
    }
};

TEST_F(LanczosFallback, BothMethodsAgreeOnBeamsRestrainedAtOneFlange)
{
    using namespace RandomBeams;
    DirectData continuous;
    ASSERT_TRUE(ReadDirectData(std::string(VORLIX_TEST_DATA_DIR) + "/vrx-golden/continuous.VRX", continuous));
    int failedAlone = 0;
    {
        SCOPED_TRACE("continuous restraint");
        EXPECT_TRUE(ExpectAgreement(continuous));
    }
    // NB, span, ends, load, psi, sign, point load, restraints: abscissa ratios and
    // their flange (+1 top, -1 bottom), rigid or a spring
    struct Row {
        int nb;
        double span;
        Supports ends;
        Loading load;
        double psi, sign;
        bool point;
        std::vector<double> at;
        double flange, stiffness;
    };
    const Row rows[] = {
        {50, 800, Supports::Fork, Loading::UniformMoment, 1, 1, false, {0.5}, 1, -1},
        {300, 1000, Supports::Fork, Loading::UniformMoment, 1, 1, false, {0.3, 0.7}, 1, -1},
        {50, 1200, Supports::Fork, Loading::Gradient, 0, -1, false, {0.2, 0.5, 0.8}, -1, -1},
        {300, 900, Supports::Fork, Loading::Gradient, -0.5, 1, false, {0.15, 0.4, 0.6, 0.85}, 1, -1},
        {50, 700, Supports::Fork, Loading::TopFlangeLoad, 1, 1, false, {0.35, 0.65}, 1, -1},
        {300, 1100, Supports::Fork, Loading::TopFlangeLoad, 1, 1, true, {0.3}, -1, -1},
        {300, 1000, Supports::Fork, Loading::UniformMoment, 1, -1, false, {0.25, 0.5, 0.75}, 1, 800},
        {50, 400, Supports::Cantilever, Loading::UniformMoment, 1, -1, false, {0.5}, 1, -1},
        {300, 600, Supports::Cantilever, Loading::Gradient, 0.5, 1, false, {0.3, 0.7}, -1, -1},
        {50, 500, Supports::Cantilever, Loading::TopFlangeLoad, 1, 1, true, {0.2, 0.5, 0.8}, 1, -1},
        {300, 800, Supports::Cantilever, Loading::TopFlangeLoad, 1, 1, false, {0.2, 0.4, 0.6, 0.8}, -1, -1},
        {300, 700, Supports::Cantilever, Loading::Gradient, -1, -1, false, {0.5, 0.9}, 1, 1500},
    };
    for (const Row &row : rows) {
        Layout b;
        b.NB = row.nb;
        b.Span = row.span;
        b.Ends = row.ends;
        b.Load = row.load;
        b.Psi = row.psi;
        b.Sign = row.sign;
        b.PointLoad = row.point;
        b.Restraints = static_cast<int>(row.at.size());
        for (int k = 0; k < b.Restraints; ++k) {
            b.At[k] = row.at[static_cast<std::size_t>(k)];
            b.Height[k] = row.flange * FlangeHeight;
            b.Stiffness[k] = row.stiffness;
        }
        SCOPED_TRACE(Describe(b));
        if (ExpectAgreement(Build(b))) ++failedAlone;
    }
    // the table holds beams on which the iteration alone fails
    EXPECT_GE(failedAlone, 3);
}

// A seeded sample of ordinary beams (RandomBeams.h): wherever the bisection gives a
// converged value, the vector iteration gives one too, within 2 x the tolerance.
TEST_F(LanczosFallback, SeededSampleOfOrdinaryBeams)
{
    RandomBeams::Draw draw(20240611u);
    int converged = 0, failedAlone = 0;
    for (int i = 0; i < 520; ++i) {
        const RandomBeams::Layout b = RandomBeams::Random(draw);
        SCOPED_TRACE("beam " + std::to_string(i) + ": " + RandomBeams::Describe(b));
        const DirectData d = RandomBeams::Build(b);
        Type_SolveOptions o;
        Type_SolverResult bisection, vector;
        o.Method = Method_Bisection;
        if (Solve(d, bisection, o) != 0 || Msg_Error != Msg_Converged) continue;
        ++converged;
        o.Method = Method_VectorIteration;
        ASSERT_EQ(Solve(d, vector, o), 0) << Msg_Error;
        EXPECT_NEAR(vector.mu_cr / bisection.mu_cr, 1.0, 2.0 * o.Tolerance);
        Model m = Assemble(d);
        NullObserver quiet;
        if (Mod_Eigen::EIGEN(m.K, m.G, m.K.Order(), o.Tolerance, o.MaxIterations, quiet).Status != 0) ++failedAlone;
    }
    EXPECT_GE(converged, 500);
    EXPECT_GT(failedAlone, 20); // the iteration alone fails on some of them
}

} // namespace
