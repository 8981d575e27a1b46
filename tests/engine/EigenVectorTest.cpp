#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "SolverTestSupport.h"
#include "engine/EngineState.h"
#include "engine/Mod_Eigen_Vector.h"
#include "core/Messages.h"

using Mod_Eigen::EigenResult;
using Mod_Vorlix::PackedMatrix;

namespace {

using namespace SolverTestSupport;

class EigenVectorTest : public SolverTest {
protected:
    // Runs the solver on copies; the solver reports in its result only (Solve_Mcr
    // writes the shared failure channel).
    EigenResult Run(PackedMatrix K, PackedMatrix G, double tol = 1E-6, long maxit = 200, long icmax = 0)
    {
        rec.iterations.clear();
        rec.comments.clear();
        EigenResult r = Mod_Eigen::EIGEN(K, G, K.Order(), tol, maxit, rec, icmax);
        EXPECT_EQ(Mod_Vorlix::Err_Code, 1);
        EXPECT_EQ(Mod_Vorlix::Msg_Error, "");
        if (r.Status != 0)
            EXPECT_EQ(r.MuCr, 0.0);
        else
            EXPECT_EQ(r.Message, "");
        return r;
    }

    // Direction of the mode against a reference shape (same length), up to scale and sign.
    static double ShapeError(const std::vector<double> &mode, const std::vector<double> &ref)
    {
        double dot = 0, nm = 0, nr = 0;
        for (std::size_t i = 1; i < ref.size(); ++i) {
            dot += mode[i] * ref[i];
            nm += mode[i] * mode[i];
            nr += ref[i] * ref[i];
        }
        return 1.0 - std::fabs(dot) / std::sqrt(nm * nr);
    }
};

} // namespace

TEST(EigenVectorHelpers, SparseProductAppliesBothTriangles)
{
    // [[2, 3], [3, 4]] (1, 1) = (5, 7): a diagonal term is applied once.
    std::vector<double> y;
    Mod_Eigen::MatVec_Sparse({0, 2, 3, 4}, {0, 1, 2, 3}, 3, {0, 1, 1}, 2, y);
    EXPECT_EQ(y, (std::vector<double>{0, 5, 7}));
    // Row 2 empty, terms (3,1) = 2 and (3,3) = 5 at positions 4 and 6: the row walk
    // skips the empty row. [[0,0,2],[0,0,0],[2,0,5]] (1, 10, 100) = (200, 0, 502).
    Mod_Eigen::MatVec_Sparse({0, 2, 5}, {0, 4, 6}, 2, {0, 1, 10, 100}, 3, y);
    EXPECT_EQ(y, (std::vector<double>{0, 200, 0, 502}));
    EXPECT_DOUBLE_EQ(Mod_Eigen::Norm_Vector({99, 3, 4}, 2), 5.0);
}

// Generalised problems K x = mu (-G) x worked out by hand.
TEST_F(EigenVectorTest, SmallProblemsWithKnownEigenvalues)
{
    struct Case {
        const char *name;
        PackedMatrix K, G;
        double mu;
        std::vector<double> mode; // 1-based
    };
    // [[4,1],[1,3]] + mu [[-1,0.5],[0.5,-2]]: 1.75 mu^2 - 12 mu + 11 = 0, and
    // (4 - mu) x1 + (1 + 0.5 mu) x2 = 0.
    const double mu2 = (12 - std::sqrt(67.0)) / 3.5;
    const Case cases[] = {
        {"diagonal", Diagonal({5, 5}), Diagonal({-1, -2}), 2.5, {0, 0, 1}},
        {"coupled K", Packed(2, {{{1, 1}, 2}, {{2, 1}, -1}, {{2, 2}, 2}}), Diagonal({-1, -1}), 1.0, {0, 1, 1}},
        {"coupled K and G", Packed(2, {{{1, 1}, 4}, {{2, 1}, 1}, {{2, 2}, 3}}),
         Packed(2, {{{1, 1}, -1}, {{2, 1}, 0.5}, {{2, 2}, -2}}), mu2, {0, 1, -(4 - mu2) / (1 + 0.5 * mu2)}},
    };
    for (const Case &c : cases) {
        const EigenResult r = Run(c.K, c.G, 1E-8);
        ASSERT_EQ(r.Status, 0) << c.name;
        EXPECT_NEAR(r.MuCr, c.mu, 1E-6 * c.mu) << c.name;
        EXPECT_EQ(r.Trials, 1) << c.name;
        EXPECT_LT(ShapeError(r.Mode, c.mode), 1E-8) << c.name;
    }
}

// tridiag(-1, 2, -1) of order 40 with G = -I: a banded matrix whose rows start off
// the first column; mu = 2 - 2 cos(pi/41), mode sin(i pi/41).
TEST_F(EigenVectorTest, BandedProblemAndItsMode)
{
    const int n = 40;
    PackedMatrix K(n), G(n);
    std::vector<double> sine(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        K.At(i, i) = 2.0;
        if (i > 1) K.At(i, i - 1) = -1.0;
        G.At(i, i) = -1.0;
        sine[i] = std::sin(i * Pi / (n + 1));
    }
    const EigenResult r = Run(K, G, 1E-10, 2000);
    ASSERT_EQ(r.Status, 0);
    EXPECT_NEAR(r.MuCr, 2 - 2 * std::cos(Pi / (n + 1)), 1E-8);
    EXPECT_LT(ShapeError(r.Mode, sine), 1E-8);
    EXPECT_EQ(r.TermCount, n);
}

// K^-1 (-G) = diag(-2, 1): the dominant eigenvalue is negative, so the solver
// shifts past it, with the tolerance 1E-4 and twice the iterations, and returns
// the positive one, mu = 1.
TEST_F(EigenVectorTest, NegativeDominantEigenvalueIsShiftedAway)
{
    const EigenResult r = Run(Diagonal({1, 1}), Diagonal({2, -1}), 1E-8, 100);
    ASSERT_EQ(r.Status, 0);
    EXPECT_GT(r.Trials, 1);
    EXPECT_LT(r.Shift, 0.0);
    EXPECT_EQ(r.Tolerance, 1E-4);
    EXPECT_NEAR(r.MuCr, 1.0, 1E-3);
    EXPECT_LT(ShapeError(r.Mode, {0, 0, 1}), 1E-6);
    // Each trial starts its display at 0 and ends with the building comment.
    long starts = 0;
    for (const auto &it : rec.iterations)
        if (it.first == 1) {
            ++starts;
            EXPECT_EQ(it.second, 0.0);
        }
    EXPECT_EQ(starts, r.Trials);
    std::vector<std::string> expected{Mod_Eigen::Text_Choleski, Mod_Eigen::Text_Loops};
    for (int t = 0; t < r.Trials; ++t) expected.push_back(Mod_Eigen::Text_Building);
    EXPECT_EQ(rec.comments, expected);
}

TEST_F(EigenVectorTest, StartVectorAndProgress)
{
    // With G = -I and K = I the first product is the start vector itself: the
    // estimate after iteration 1 is 1 whatever x is, so the start vector shows in
    // the mode of a stop after one iteration (no averaging change: y = x).
    const int n = 20;
    PackedMatrix K(n), G(n);
    for (int i = 1; i <= n; ++i) {
        K.At(i, i) = 1.0;
        G.At(i, i) = -1.0;
    }
    Mod_Vorlix::StopProcess = true;
    const EigenResult r = Run(K, G);
    ASSERT_EQ(r.Status, 0);
    EXPECT_TRUE(r.Stopped);
    ASSERT_EQ(rec.iterations.size(), 1u);
    EXPECT_EQ(rec.iterations[0], std::make_pair(1L, 0.0));
    EXPECT_DOUBLE_EQ(r.MuCr, 1.0);
    for (int i = 1; i <= n; ++i)
        EXPECT_NEAR(r.Mode[i], i <= 16 ? std::pow(1.1, i) : 5.0, 1E-12) << i;
}

TEST_F(EigenVectorTest, StopRequestTakesTheCurrentEstimate)
{
    // Stopped during iteration 3 of the banded problem: status 0 with the estimate
    // of iteration 3, and the stop request left set.
    const int n = 40;
    PackedMatrix K(n), G(n);
    for (int i = 1; i <= n; ++i) {
        K.At(i, i) = 2.0;
        if (i > 1) K.At(i, i - 1) = -1.0;
        G.At(i, i) = -1.0;
    }
    rec.stopAt = 3;
    const EigenResult r = Run(K, G, 1E-12, 2000);
    ASSERT_EQ(r.Status, 0);
    EXPECT_TRUE(r.Stopped);
    EXPECT_TRUE(Mod_Vorlix::StopProcess);
    EXPECT_EQ(r.Iterations, 3);
    EXPECT_GT(r.MuCr, 0.0);
    EXPECT_GT(std::fabs(r.MuCr - (2 - 2 * std::cos(Pi / 41))), 1E-6) << "not converged after three iterations";
}

TEST_F(EigenVectorTest, FailureStatusesAndTexts)
{
    struct Case {
        const char *name;
        PackedMatrix K, G;
        long maxit, icmax;
        int status;
        std::string text;
    };
    const std::string convergence = Mod_Vorlix::Txt_EigenConvergence;
    const Case cases[] = {
        // three listed terms of G against a capacity of two
        {"term list full", Diagonal({1, 1, 1}), Diagonal({-1, -2, -3}), 200, 2, 4, Mod_Vorlix::Txt_EigenTooManyTerms},
        {"indefinite K", Packed(2, {{{1, 1}, 1}, {{2, 1}, 2}, {{2, 2}, 1}}), Diagonal({-1, -1}), 200, 0, 5,
         Mod_Vorlix::Txt_EigenUnstable},
        {"singular K", Packed(2, {{{1, 1}, 1}, {{2, 1}, 1}, {{2, 2}, 1}}), Diagonal({-1, -1}), 200, 0, 5,
         Mod_Vorlix::Txt_EigenUnstable},
        // the first iteration of a trial can never converge
        {"iteration limit", Diagonal({5, 5}), Diagonal({-1, -2}), 1, 0, 1, convergence},
        // G positive definite: K^-1 (-G) = -I sends the iterate to zero
        {"iterates vanish", Diagonal({1, 1}), Diagonal({1, 1}), 200, 0, 6, convergence},
        {"G all zero", Diagonal({1, 1}), Diagonal({0, 0}), 200, 0, 6, convergence},
        // K^-1 (-G) = diag(-10, -1): every trial settles on a negative eigenvalue
        {"only negative eigenvalues", Diagonal({1, 1}), Diagonal({10, 1}), 200, 0, 7, convergence},
        // K^-1 (-G) = diag(-1, -2, 0): after the shift the result is not positive
        {"no positive eigenvalue", Diagonal({1, 1, 1}), Diagonal({1, 2, 0}), 200, 0, 3, "no buckling"},
    };
    for (const Case &c : cases) {
        const EigenResult r = Run(c.K, c.G, 1E-4, c.maxit, c.icmax);
        EXPECT_EQ(r.Status, c.status) << c.name;
        EXPECT_EQ(r.Message, c.text) << c.name;
        for (double x : r.Mode) EXPECT_EQ(x, 0.0) << c.name;
    }
    // A term of exactly 1E-10 is not listed: capacity 2 holds two listed terms.
    Mod_Vorlix::Msg_Error = "";
    const EigenResult r = Run(Diagonal({1, 1, 1}), Diagonal({-1, -2, 1E-10}), 1E-8, 200, 2);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.TermCount, 2);
}

TEST_F(EigenVectorTest, RefusesBadSettingsAndNonFiniteData)
{
    const std::string bad = Mod_Eigen::Text_BadSettings, nonFinite = Mod_Eigen::Text_NonFinite;
    EXPECT_EQ(Run(Diagonal({5, 5}), Diagonal({-1, -2}), 0.0).Message, bad);
    EXPECT_EQ(Run(Diagonal({5, 5}), Diagonal({-1, -2}), -1E-4).Message, bad);
    EXPECT_EQ(Run(Diagonal({5, 5}), Diagonal({-1, -2}), std::nan(""), 50).Message, bad);
    EXPECT_EQ(Run(Diagonal({5, 5}), Diagonal({-1, -2}), 1E-4, 0).Message, bad);
    EXPECT_EQ(Run(Diagonal({5, 5}), Diagonal({-1, -2, 3})).Message, bad);
    EXPECT_EQ(Run(Diagonal({5, INFINITY}), Diagonal({-1, -2})).Message, nonFinite);
    const EigenResult r = Run(Diagonal({5, 5}), Diagonal({-1, std::nan("")}));
    EXPECT_EQ(r.Status, 11);
    EXPECT_EQ(r.Message, nonFinite);
    EXPECT_TRUE(rec.iterations.empty());
}
