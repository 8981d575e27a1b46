// Ill-conditioned data: stability is decided only where the rounding of a
// factorisation cannot change the answer, the same way for both methods, and a
// critical factor that cannot be located within the tolerance comes with a warning,
// never as "converged" and wrong.
#include "SolveMcrTestSupport.h"

#include "engine/ErrCodes.h"
#include "engine/ProfileMatrix.h"
#include "engine/Solve_Mcr_Model.h"
#include "engine/StabilityVerdict.h"

#include <cmath>
#include <limits>

using namespace SolveMcrTest;
using Mod_StabMat::Verdict;

namespace {

PackedMatrix Matrix2(double a11, double a21, double a22)
{
    PackedMatrix A(2);
    A.At(1, 1) = a11;
    A.At(2, 1) = a21;
    A.At(2, 2) = a22;
    return A;
}

TEST(StabilityVerdict, CertainOnlyBeyondTheRoundingOfTheFactorisation)
{
    const PackedMatrix zero(2);
    EXPECT_EQ(Mod_StabMat::Stability_Verdict(Matrix2(4, 2, 3), zero, 0.0).Answer, Verdict::Stable);
    EXPECT_EQ(Mod_StabMat::Stability_Verdict(Matrix2(4, 2, -3), zero, 0.0).Answer, Verdict::Unstable);
    // K + mu G: diag(5, 5) + mu diag(-1, -2) is singular at 2.5
    const PackedMatrix K = Matrix2(5, 0, 5), G = Matrix2(-1, 0, -2);
    EXPECT_EQ(Mod_StabMat::Stability_Verdict(K, G, 2.4).Answer, Verdict::Stable);
    EXPECT_EQ(Mod_StabMat::Stability_Verdict(K, G, 2.6).Answer, Verdict::Unstable);
    EXPECT_EQ(Mod_StabMat::Stability_Verdict(K, G, 2.5).Answer, Verdict::Undecided); // a pivot of exactly 0

    // [[3, 1], [1, c]] with c one step above the double nearest 1/3: the computed
    // pivot 3 ulp(1/3)/2 is positive, but the rounding of l = 1/3 is of its size: the
    // sign of the exact pivot c - 1/3 is beyond what the factorisation can tell.
    const double c = std::nextafter(1.0 / 3.0, 1.0);
    Mod_StabMat::ProfileMatrix P;
    Mod_StabMat::Build_StabMat(Matrix2(3, 1, c), zero, 0.0, P);
    ASSERT_EQ(Mod_StabMat::Factor_Sky(P).State, Mod_StabMat::PivotState::Positive);
    const Mod_StabMat::VerdictDetail v = Mod_StabMat::Stability_Verdict(Matrix2(3, 1, c), zero, 0.0);
    EXPECT_EQ(v.Answer, Verdict::Undecided);
    EXPECT_GT(v.ScaledError, 0.25);

    // One step below it, the exact pivot c - 1/3 is negative (det = 3c - 1 < 0), and a
    // computed pivot of the same size cannot tell it either; the form x^T A x at
    // x = (-l, 1), evaluated beyond its rounding, can.
    const double below = std::nextafter(1.0 / 3.0, 0.0);
    ASSERT_LT(3.0L * below - 1.0L, 0.0L);
    EXPECT_EQ(Mod_StabMat::Stability_Verdict(Matrix2(3, 1, below), zero, 0.0).Answer, Verdict::Unstable);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Mod_StabMat::Stability_Verdict(Matrix2(4, nan, 3), zero, 0.0).Answer, Verdict::NonFinite);
}

// Whether A = K + mu G is positive definite, by an L D L^T factorisation of the band
// in long double, written apart from the engine's: the independent reference.
bool PositiveDefiniteLongDouble(const PackedMatrix &K, const PackedMatrix &G, long double mu)
{
    const int n = K.Order();
    std::vector<int> first(n + 1);
    std::vector<std::vector<long double>> a(n + 1);
    for (int i = 1; i <= n; ++i) {
        first[i] = std::min(K.RowStart(i), G.RowStart(i));
        a[i].resize(static_cast<std::size_t>(i - first[i] + 1));
        for (int j = first[i]; j <= i; ++j)
            a[i][j - first[i]] = static_cast<long double>(K.Get(i, j)) + mu * static_cast<long double>(G.Get(i, j));
    }
    auto at = [&](int i, int j) -> long double & { return a[i][j - first[i]]; };
    for (int i = 1; i <= n; ++i) {
        for (int j = first[i]; j < i; ++j) {
            long double s = at(i, j);
            for (int k = std::max(first[i], first[j]); k < j; ++k) s -= at(i, k) * at(j, k) * at(k, k);
            at(i, j) = s / at(j, j);
        }
        long double d = at(i, i);
        for (int k = first[i]; k < i; ++k) d -= at(i, k) * at(i, k) * at(k, k);
        at(i, i) = d;
        if (!(d > 0)) return false;
    }
    return true;
}

// The critical factor of the beam's own K and G, by bisection on that reference.
double ReferenceMuCr(const DirectData &d)
{
    DirectData read;
    EXPECT_TRUE(ReadDirectDataText(DirectDataText(d), read));
    const Type_BeamModel beam = Build_BeamModel(read);
    PackedMatrix K, G;
    EXPECT_EQ(Assemble_Model(beam, Distribute_Loads(beam.L, beam.NB, beam.PointLoads, beam.DistLoads), K, G),
              Assembly_Status::Done);
    long double low = 0, up = 1;
    while (PositiveDefiniteLongDouble(K, G, up)) up *= 2;
    for (int i = 0; i < 60; ++i) {
        const long double m = (low + up) / 2;
        (PositiveDefiniteLongDouble(K, G, m) ? low : up) = m;
    }
    return static_cast<double>(low);
}

class IllConditioned : public SolveMcrFixture {};

// A fork beam of IPE 300 under a uniform moment with a stretch of another section
// (elements 41 to 60 of 100).
DirectData WithStretch(double Iz, double It)
{
    DirectData d = ForkBeam(100, 10.0, Section(), [](double) { return 100000.0; });
    for (int e = 40; e < 60; ++e) {
        d.Elements[e].Iz = Iz;
        d.Elements[e].It = It;
    }
    return d;
}

TEST_F(IllConditioned, AResultIsWithinTheToleranceOfTheReferenceOrCarriesAWarning)
{
    const struct {
        const char *what;
        DirectData beam;
    } beams[] = {
        {"stiff laterally, no torsional stiffness", WithStretch(1E+10, 1E-3)},
        {"no lateral stiffness, stiff in torsion", WithStretch(1E-4, 6E+9)},
    };
    for (const auto &b : beams) {
        const double reference = ReferenceMuCr(b.beam);
        for (int method : {Method_Bisection, Method_VectorIteration}) {
            SCOPED_TRACE(std::string(b.what) + ", method " + std::to_string(method));
            Type_SolveOptions o;
            o.Method = method;
            Type_SolverResult r;
            ASSERT_EQ(Solve(b.beam, r, o), 0) << Msg_Error;
            // always a lower bound; within the tolerance, or said to be inaccurate
            EXPECT_LE(r.mu_cr, reference * (1 + 1E-9));
            if (r.mu_cr < reference * (1 - o.Tolerance)) {
                EXPECT_NE(r.MuWarning, "") << "converged and wrong: " << r.mu_cr << " for " << reference;
            }
            if (!r.MuWarning.empty()) {
                EXPECT_EQ(r.MuWarning.rfind("The critical load factor may not be accurate", 0), 0u) << r.MuWarning;
            }
        }
    }
}

// Ordinary beams, down to a tolerance of 1E-5, never carry the warning. (Tighter still,
// the finest meshes reach the rounding of their factorisations: a 300-element
// cantilever cannot be decided closer than a few 1E-7 of its critical factor.)
TEST_F(IllConditioned, OrdinaryBeamsCarryNoWarning)
{
    const DirectData beams[] = {Verification::FixedEnds(), Verification::UniformLoad(15.0),
                                Verification::MidspanPointLoad(-15.0), TipLoadCantilever(300, 300.0, 1000.0),
                                Verification::RestrainedAxis(-20.0)};
    for (const DirectData &d : beams)
        for (int method : {Method_Bisection, Method_VectorIteration}) {
            Type_SolveOptions o;
            o.Method = method;
            o.Tolerance = 1E-5;
            o.MaxIterations = 500;
            Type_SolverResult r;
            ASSERT_EQ(Solve(d, r, o), 0) << method << " " << Msg_Error;
            EXPECT_EQ(r.MuWarning, "") << method;
        }
}

// A fork beam whose twist is held only by springs of stiffness k at its ends: K is
// positive definite, but ever closer to singular. Both methods reach the same
// verdict: results that agree, or, once the twist's stiffness is below the rounding
// of K, the same failure.
TEST_F(IllConditioned, NearlyAMechanismGetsOneVerdictFromBothMethods)
{
    for (double k : {1.0, 1E-4, 1E-6, 1E-8, 1E-10}) {
        SCOPED_TRACE("k = " + std::to_string(k));
        DirectData d = ForkBeam(100, 10.0, Section(), [](double) { return 100000.0; });
        d.Nodes.front().Rt = d.Nodes.back().Rt = k;
        Type_SolverResult r[2];
        int status[2];
        for (int m = 0; m < 2; ++m) {
            Type_SolveOptions o;
            o.Method = m == 0 ? Method_Bisection : Method_VectorIteration;
            status[m] = Solve(d, r[m], o);
        }
        if (status[0] == 0 || status[1] == 0) {
            ASSERT_EQ(status[0], 0) << Msg_Error;
            ASSERT_EQ(status[1], 0) << Msg_Error;
            EXPECT_NEAR(r[1].mu_cr / r[0].mu_cr, 1.0, 2E-4);
        } else {
            EXPECT_EQ(status[0], Err_Solving);
            EXPECT_EQ(status[1], Err_Solving);
            EXPECT_EQ(Msg_Error, Txt_IllConditioned);
        }
        if (k >= 1E-6) {
            EXPECT_EQ(status[0], 0);
        }
    }
}

} // namespace
