#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "BeamModelSupport.h"
#include "SolverTestSupport.h"
#include "engine/EngineState.h"
#include "engine/Mod_StabMat.h"
#include "core/Messages.h"

using Mod_StabMat::Dichotomy;
using Mod_StabMat::DichotomyResult;
using Mod_Vorlix::PackedMatrix;

namespace {

using namespace SolverTestSupport;

class DichotomyTest : public SolverTest {
protected:
    DichotomyResult Run(const PackedMatrix &K, const PackedMatrix &G, double tol = 1E-4, long maxit = 100,
                        bool mode = true)
    {
        DichotomyResult r = Dichotomy(K, G, K.Order(), tol, maxit, rec, mode);
        // the solver reports in its result; only Solve_Mcr writes the shared channel
        EXPECT_EQ(Mod_Vorlix::Err_Code, 1);
        return r;
    }
};

// mu found from below within the tolerance: exact (1 - tol) <= mu <= exact.
void ExpectLowerBound(double mu, double exact, double tol)
{
    EXPECT_LE(mu, exact * (1 + 1E-12));
    EXPECT_GE(mu, exact * (1 - tol));
}

} // namespace

TEST_F(DichotomyTest, SmallMatricesWithKnownEigenvalues)
{
    // diag(5, 5) + mu diag(-1, -2): mu = 2.5
    DichotomyResult r = Run(Diagonal({5, 5}), Diagonal({-1, -2}));
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Message, "converged");
    ExpectLowerBound(r.MuCr, 2.5, 1E-4);
    // the trials: 0, then the bracket 1 and 10; two critical factors below 10, so the
    // search starts at 10 / 2
    ASSERT_GE(rec.iterations.size(), 5u);
    EXPECT_EQ(rec.iterations[0], std::make_pair(0L, 0.0));
    EXPECT_EQ(rec.iterations[1], std::make_pair(1L, 1.0));
    EXPECT_EQ(rec.iterations[2], std::make_pair(2L, 10.0));
    EXPECT_EQ(rec.iterations[3], std::make_pair(3L, 5.0));
    EXPECT_EQ(rec.iterations.back(), std::make_pair(r.Iterations, r.MuCr));

    // [[4, 1], [1, 3]] + mu diag(-1, -2): 2 mu^2 - 11 mu + 11 = 0
    PackedMatrix K2 = Diagonal({4, 3});
    K2.At(2, 1) = 1.0;
    r = Run(K2, Diagonal({-1, -2}), 1E-6);
    ExpectLowerBound(r.MuCr, (11 - std::sqrt(33.0)) / 4, 1E-6);

    // mu below 1: the search starts on [0, 1]; one critical factor there, and a
    // determinant linear in mu, whose regula falsi step lands on it
    rec = Recorder();
    r = Run(Diagonal({0.3}), Diagonal({-1}));
    ExpectLowerBound(r.MuCr, 0.3, 1E-4);
    EXPECT_NEAR(rec.iterations[2].second, 0.3, 1E-15);
    EXPECT_LE(r.Iterations, 3);

    // A coupled G: K = diag(2, 8), G = [[-1, -1], [-1, -1]]; det = 16 - 10 mu = 0
    PackedMatrix G3(2);
    G3.At(1, 1) = G3.At(2, 1) = G3.At(2, 2) = -1.0;
    r = Run(Diagonal({2, 8}), G3, 1E-8);
    ExpectLowerBound(r.MuCr, 1.6, 1E-8);
}

// tridiag(-1, 2, -1) of order 8 with G = -0.01 I: mu = 100 (2 - 2 cos(pi/9)),
// mode sin(i pi/9).
TEST_F(DichotomyTest, EightByEightAndItsMode)
{
    PackedMatrix K(8), G(8);
    for (int i = 1; i <= 8; ++i) {
        K.At(i, i) = 2.0;
        if (i > 1) K.At(i, i - 1) = -1.0;
        G.At(i, i) = -0.01;
    }
    const DichotomyResult r = Run(K, G, 1E-7);
    ASSERT_EQ(r.Status, 0);
    ExpectLowerBound(r.MuCr, 100 * (2 - 2 * std::cos(Pi / 9)), 1E-7);
    ASSERT_TRUE(r.ModeComputed);
    EXPECT_EQ(rec.comments, std::vector<std::string>{"computing mode"});
    // fixed on DOF 1 (all diagonals equal, the first one wins)
    EXPECT_EQ(r.Mode[1], 1.0);
    for (int i = 1; i <= 8; ++i) EXPECT_NEAR(r.Mode[i], std::sin(i * Pi / 9) / std::sin(Pi / 9), 1E-4) << i;
}

TEST_F(DichotomyTest, ModeFixedOnATwistWhenEveryLateralDofIsRigid)
{
    // Two "nodes" of four DOFs: v held by 1E+30 at DOFs 1 and 5; theta coupled.
    PackedMatrix K(8), G(8);
    const double d[8] = {1E30, 3, 4, 4, 1E30, 2, 4, 4};
    for (int i = 1; i <= 8; ++i) {
        K.At(i, i) = d[i - 1];
        G.At(i, i) = i == 2 || i == 6 ? -1.0 : 0.0;
    }
    K.At(6, 2) = -1.0;
    // theta block [[3, -1], [-1, 2]] - mu I: mu = (5 - sqrt 5)/2, mode (1, (3 - mu))
    const DichotomyResult r = Run(K, G, 1E-9);
    const double mu = (5 - std::sqrt(5.0)) / 2;
    ExpectLowerBound(r.MuCr, mu, 1E-9);
    ASSERT_TRUE(r.ModeComputed);
    EXPECT_EQ(r.Mode[6], 1.0); // the twist with the smaller diagonal
    EXPECT_NEAR(r.Mode[2], 1.0 / (3 - mu), 1E-6);
    for (int i : {1, 3, 4, 5, 7, 8}) EXPECT_NEAR(r.Mode[i], 0.0, 1E-12) << i;
}

TEST_F(DichotomyTest, StatusesOfTheEnds)
{
    // 2: K alone not positive definite
    DichotomyResult r = Run(Diagonal({1, -1}), Diagonal({-1, -1}));
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Message, "unstable at zero");
    EXPECT_EQ(r.MuCr, 0.0);
    EXPECT_FALSE(r.ModeComputed);
    EXPECT_EQ(rec.iterations.size(), 1u);

    // 2 as well for a singular K: [[1, 1], [1, 1]] has the pivots 1 and 0
    rec = Recorder();
    PackedMatrix singular = Diagonal({1, 1});
    singular.At(2, 1) = 1.0;
    r = Run(singular, Diagonal({-1, -1}));
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Message, "unstable at zero");
    EXPECT_EQ(rec.iterations.size(), 1u);

    // but a pivot that is only a small share of its diagonal term is a stiffness
    // like any other (a free tip's falls like (element length / span)^3): [[1, 1],
    // [1, 1 + e]], e = 2^-30, has the pivots 1 and e, and with G = -e I the
    // critical factor (2 + e - sqrt(4 + e^2)) / (2 e) = 1/2 - e/4 + O(e^2) (found to
    // the round-off of the pivot, 2^-52 / e)
    rec = Recorder();
    const double e = std::ldexp(1.0, -30);
    PackedMatrix stiff = Diagonal({1, 1 + e});
    stiff.At(2, 1) = 1.0;
    r = Run(stiff, Diagonal({-e, -e}), 1E-8);
    EXPECT_EQ(r.Status, 0);
    EXPECT_NEAR(r.MuCr, 0.5 - e / 4, 1E-6);

    // 3: still positive definite at 1000, after trials at 1, 10, 100, 1000 (also
    // when the structure would buckle above 1000)
    for (double k : {1.0, 2000.0}) {
        rec = Recorder();
        r = Run(Diagonal({k}), Diagonal({k == 1.0 ? 1.0 : -1.0}));
        EXPECT_EQ(r.Status, 3);
        EXPECT_EQ(r.Message, "no buckling");
        EXPECT_EQ(r.MuCr, 0.0);
        EXPECT_EQ(r.Iterations, 4);
        EXPECT_FALSE(r.ModeComputed);
        ASSERT_EQ(rec.iterations.size(), 5u);
        EXPECT_EQ(rec.iterations[4], std::make_pair(4L, 1000.0));
        EXPECT_TRUE(rec.comments.empty());
    }
}

TEST_F(DichotomyTest, IterationLimitCountsTheBracketingTrials)
{
    // mu = 30 and 45: trials 1, 10, 100 (bracket, two critical factors below 100),
    // then 100 / 2 (still two) and 50 / 2, stable; the limit 5 stops there.
    DichotomyResult r = Run(Diagonal({30, 45}), Diagonal({-1, -1}), 1E-4, 5);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Message, "iteration limit");
    EXPECT_EQ(r.Iterations, 5);
    EXPECT_EQ(rec.iterations[4].second, 50.0);
    EXPECT_EQ(r.MuCr, 25.0);
    EXPECT_TRUE(r.ModeComputed);

    // mu = 30 with a tolerance below the precision of a double, never met: the limit.
    rec = Recorder();
    r = Run(Diagonal({30}), Diagonal({-1}), 1E-17, 20);
    EXPECT_EQ(r.Iterations, 20);
    EXPECT_EQ(r.Message, "iteration limit");
    EXPECT_EQ(rec.iterations.size(), 1u + 20u + 1u); // mu = 0, 20 trials, the end report
    ExpectLowerBound(r.MuCr, 30, 1E-4);
}

// Every trial lies inside the bracket of the trials before it, so the result is the
// largest factor found stable, below the critical factor; the determinant's steps
// reach the tolerance in far fewer trials than halving would. tridiag(-1, 2, -1) of
// order 40 with G = -0.01 I: mu = 100 (2 - 2 cos(pi/41)), the next factor only
// 4 times as far.
TEST_F(DichotomyTest, FewerTrialsThanHalvingAndEveryOneInsideTheBracket)
{
    const int n = 40;
    PackedMatrix K(n), G(n);
    for (int i = 1; i <= n; ++i) {
        K.At(i, i) = 2.0;
        if (i > 1) K.At(i, i - 1) = -1.0;
        G.At(i, i) = -0.01;
    }
    const double exact = 100 * (2 - 2 * std::cos(Pi / (n + 1)));
    for (double tol : {1E-4, 1E-8, 1E-12}) {
        rec = Recorder();
        const DichotomyResult r = Run(K, G, tol, 200, false);
        ASSERT_EQ(r.Status, 0);
        ExpectLowerBound(r.MuCr, exact, tol);
        EXPECT_GE(r.MuCr / r.Up, 1 - tol);
        // halving [0, 1] to the tolerance would take log2(1 / (tol mu)) trials
        EXPECT_LE(r.Iterations, 1 + std::ceil(std::log2(1 / (tol * exact))) / 2) << tol;
        double low = 0, up = 1;
        for (std::size_t t = 2; t + 1 < rec.iterations.size(); ++t) {
            const double mu = rec.iterations[t].second;
            EXPECT_GT(mu, low);
            EXPECT_LT(mu, up);
            (mu < exact ? low : up) = mu;
        }
        EXPECT_EQ(r.MuCr, low);
    }
}

TEST_F(DichotomyTest, StopRequestEndsAfterOneSearchTrial)
{
    Mod_Vorlix::StopProcess = true;
    Mod_Vorlix::Msg_Error = "before";
    // mu = 7 and 9: bracket [0, 10] with two critical factors below 10; the search
    // trial at 10 / 2 is stable -> mu = 5
    DichotomyResult r = Run(Diagonal({7, 9}), Diagonal({-1, -1}));
    EXPECT_EQ(r.Status, 0);
    EXPECT_TRUE(r.Stopped);
    EXPECT_EQ(r.MuCr, 5.0);
    EXPECT_EQ(r.Message, "");
    EXPECT_EQ(Mod_Vorlix::Msg_Error, "before");
    EXPECT_EQ(r.Iterations, 3);
    EXPECT_TRUE(Mod_Vorlix::StopProcess); // read, never cleared
}

TEST_F(DichotomyTest, NoPositiveLoadFactorIsNeverASuccess)
{
    // Stopped after a halving trial that failed: nothing above 0 was found stable.
    Mod_Vorlix::StopProcess = true;
    DichotomyResult r = Run(Diagonal({3}), Diagonal({-1}));
    EXPECT_EQ(r.Status, Mod_StabMat::Status_Failure);
    EXPECT_EQ(r.Message, Mod_StabMat::Text_NoPositiveMu);
    EXPECT_EQ(r.MuCr, 0.0);
    EXPECT_FALSE(r.ModeComputed);
    Mod_Vorlix::StopProcess = false;

    // The limit reached while low is still 0 (mu = 0.3: trials 1, then 0.5).
    r = Run(Diagonal({0.3}), Diagonal({-1}), 1E-4, 2);
    EXPECT_EQ(r.Status, Mod_StabMat::Status_Failure);
    EXPECT_EQ(r.MuCr, 0.0);
}

TEST_F(DichotomyTest, RefusesBadSettingsAndNonFiniteData)
{
    const PackedMatrix K = Diagonal({5}), G = Diagonal({-1});
    struct Case {
        double tol;
        long maxit;
    };
    for (const Case &c : {Case{0.0, 50}, Case{-1E-4, 50}, Case{std::nan(""), 50}, Case{1E-4, 0}, Case{1E-4, -3}}) {
        rec = Recorder();
        const DichotomyResult r = Run(K, G, c.tol, c.maxit);
        EXPECT_EQ(r.Status, Mod_StabMat::Status_Failure);
        EXPECT_EQ(r.Message, Mod_StabMat::Text_BadSettings);
        EXPECT_TRUE(rec.iterations.empty());
    }
    // order that does not match the matrices
    EXPECT_EQ(Dichotomy(K, G, 2, 1E-4, 50, rec).Status, Mod_StabMat::Status_Failure);

    // NaN in K; an infinite term of G makes K + 0 G not a number
    for (const auto &[k, g] : {std::make_pair(std::nan(""), -1.0), std::make_pair(5.0, -HUGE_VAL)}) {
        const DichotomyResult r = Run(Diagonal({1, k}), Diagonal({-1, g}));
        EXPECT_EQ(r.Status, Mod_StabMat::Status_Failure);
        EXPECT_EQ(r.Message, Mod_StabMat::Text_NonFinite);
    }
}

TEST_F(DichotomyTest, NoModeWhenNotAsked)
{
    const DichotomyResult r = Run(Diagonal({5, 5}), Diagonal({-1, -2}), 1E-4, 50, false);
    EXPECT_EQ(r.Status, 0);
    EXPECT_FALSE(r.ModeComputed);
    EXPECT_TRUE(rec.comments.empty());
    for (double x : r.Mode) EXPECT_EQ(x, 0.0);
}

// Whole beams against closed-form critical moments (50 elements over 10 m, an
// IPE-300-like section, uniform moment 1E+5 daN.cm).
TEST_F(DichotomyTest, BeamCriticalMomentsMatchClosedForms)
{
    using namespace BeamModelSupport;
    const double span = 1000.0, tol = 1E-4;
    const int nb = 50;
    Section s;
    const double EIz = s.E * s.Iz, GIt = s.G * s.It, EIw = s.E * s.Iw;
    auto classical = [&](double Lk) { return Pi / Lk * std::sqrt(EIz * GIt * (1 + Pi * Pi * EIw / (GIt * Lk * Lk))); };
    auto monosym = [&](double bz) {
        const double Pz = Pi * Pi * EIz / (span * span);
        return Pz * (-bz + std::sqrt(bz * bz + s.Iw / s.Iz + GIt * span * span / (Pi * Pi * EIz)));
    };
    struct Case {
        const char *name;
        double betaz, M;
        bool fixedEnds;
        double expected;
    };
    const Case cases[] = {
        {"fork ends", 0.0, 1E5, false, classical(span)},
        {"heavier top flange", -5.0, 1E5, false, monosym(-5.0)},
        {"heavier bottom flange", 5.0, 1E5, false, monosym(5.0)},
        {"reversed moment", 5.0, -1E5, false, monosym(-5.0)},
        {"fixed ends", 0.0, 1E5, true, classical(span / 2)},
    };
    for (const Case &c : cases) {
        s.Betaz = c.betaz;
        auto fix = c.fixedEnds ? std::function<NodeFix(int)>([nb](int node) {
            const bool end = node == 1 || node == nb + 1;
            return NodeFix{end, end, end, end};
        })
                               : ForkEnds(nb);
        const Beam b = BuildBeam(nb, span, s, [&](double) { return c.M; }, fix);
        const DichotomyResult r = Run(b.K, b.G, tol, 100);
        ASSERT_EQ(r.Status, 0) << c.name;
        const double mcr = r.MuCr * std::fabs(c.M);
        const double gap = (c.expected - mcr) / c.expected;
        EXPECT_GE(gap, -1E-5) << c.name << " Mcr " << mcr << " expected " << c.expected;
        EXPECT_LE(gap, 2 * tol) << c.name << " Mcr " << mcr << " expected " << c.expected;

        if (c.name == std::string("fork ends")) {
            // half-sine mode: the twist at node i follows sin(pi x/L)
            ASSERT_TRUE(r.ModeComputed);
            double tmax = 0;
            for (int i = 1; i <= nb + 1; ++i) tmax = std::max(tmax, std::fabs(r.Mode[4 * i - 2]));
            const double sign = r.Mode[4 * (nb / 2 + 1) - 2] > 0 ? 1 : -1;
            for (int i = 1; i <= nb + 1; ++i)
                EXPECT_NEAR(sign * r.Mode[4 * i - 2] / tmax, std::sin(Pi * (i - 1) / nb), 2E-3) << i;
        }
    }
}

// A computation's trials and result depend on its own matrices alone, not on the
// computations before it (the search keeps storage from one to the next, never
// values).
TEST_F(DichotomyTest, ARepeatedComputationRepeatsItsTrials)
{
    auto chain = [](int n, double g) {
        PackedMatrix K(n), G(n);
        for (int i = 1; i <= n; ++i) {
            K.At(i, i) = 2.0;
            if (i > 1) K.At(i, i - 1) = -1.0;
            G.At(i, i) = -g;
        }
        return std::make_pair(K, G);
    };
    const auto [K, G] = chain(40, 0.01);
    const auto [K2, G2] = chain(40, 0.013);
    const DichotomyResult first = Run(K, G, 1E-6);
    const std::vector<std::pair<long, double>> trials = rec.iterations;
    Run(K2, G2, 1E-6); // same order, other values
    rec = Recorder();
    const DichotomyResult again = Run(K, G, 1E-6);
    ASSERT_EQ(first.Status, 0);
    EXPECT_EQ(again.MuCr, first.MuCr);
    EXPECT_EQ(rec.iterations, trials);
}
