// The two solution methods on whole computations: the vector iteration (method 1)
// agrees with the bisection (method 2) on every verification beam, and reports the
// structures that cannot be solved with its own statuses.
#include "SolveMcrTestSupport.h"

#include "engine/ErrCodes.h"
#include "engine/Mod_Eigen_Vector.h"

using namespace SolveMcrTest;
using namespace SolveMcrTest::Verification;

namespace {

class SolveMcrMethods : public SolveMcrFixture {
protected:
    Type_SolveOptions Method(int method)
    {
        Type_SolveOptions o;
        o.Method = method;
        return o; // the options' defaults: tolerance 1E-4, 70 iterations
    }
};

struct Beam {
    std::string what;
    DirectData data;
};

std::vector<Beam> VerificationBeams()
{
    std::vector<Beam> beams;
    const Section ipe;
    beams.push_back({"uniform moment, fork supports", ForkBeam(NB, Le, ipe, Uniform)});
    for (double betaz : {-5.0, 5.0, -11.5}) {
        Section s;
        s.Betaz = betaz;
        for (double M : {100000.0, -100000.0})
            beams.push_back({"betaz " + std::to_string(betaz) + ", M " + std::to_string(M),
                             ForkBeam(NB, Le, s, [M](double) { return M; })});
    }
    beams.push_back({"fully fixed ends", FixedEnds()});
    beams.push_back({"rigid midspan restraint", MidspanRestraint()});
    beams.push_back({"restrained axis at the tension flange", RestrainedAxis(-15.0)});
    for (int nb : {50, 300})
        beams.push_back({"cantilever with a free tip, " + std::to_string(nb) + " elements",
                         TipLoadCantilever(nb, 500.0, 100.0)});
    for (double z : {15.0, 0.0, -15.0}) {
        beams.push_back({"uniform load at z " + std::to_string(z), UniformLoad(z)});
        beams.push_back({"midspan point load at z " + std::to_string(z), MidspanPointLoad(z)});
    }
    for (double psi : {0.5, 0.0, -0.5, -1.0})
        beams.push_back({"end moment ratio " + std::to_string(psi), LinearMoment(1E5, psi)});
    return beams;
}

} // namespace

TEST_F(SolveMcrMethods, VectorIterationAgreesWithTheBisection)
{
    for (const Beam &b : VerificationBeams()) {
        SCOPED_TRACE(b.what);
        Type_SolverResult bisection, vector;
        ASSERT_EQ(Solve(b.data, bisection, Method(Method_Bisection)), 0) << Msg_Error;
        observer = Recorder();
        ASSERT_EQ(Solve(b.data, vector, Method(Method_VectorIteration)), 0) << Msg_Error;
        EXPECT_EQ(Msg_Error, "");
        EXPECT_EQ(vector.Warning, "");
        EXPECT_NEAR(vector.mu_cr, bisection.mu_cr, 1E-3 * bisection.mu_cr);
        // the solver's own comments follow the driver's
        ASSERT_GE(observer.comments.size(), 6u);
        EXPECT_EQ(observer.comments[3], Mod_Eigen::Text_Choleski);
        EXPECT_EQ(observer.comments[4], Mod_Eigen::Text_Loops);
        EXPECT_EQ(observer.comments.back(), Mod_Eigen::Text_Building);

        // the same mode, normalised the same way (up to its sign); the iteration stops
        // on the change of its estimate, so its vector is the looser of the two
        ExpectNormalised(vector.Mode);
        EXPECT_EQ(EigenVector, vector.Mode);
        ASSERT_EQ(vector.Mode.size(), bisection.Mode.size());
        double dot = 0.0;
        for (std::size_t j = 1; j < vector.Mode.size(); ++j) dot += vector.Mode[j] * bisection.Mode[j];
        const double sign = dot < 0 ? -1.0 : 1.0;
        double gap = 0.0;
        for (std::size_t j = 1; j < vector.Mode.size(); ++j)
            gap = std::max(gap, std::fabs(sign * vector.Mode[j] - bisection.Mode[j]));
        EXPECT_LT(gap, 2E-2);
    }
}

TEST_F(SolveMcrMethods, RestrainedAxisModeTurnsAboutTheRestraint)
{
    // the back-transform of the mode at nodes restrained at a height: v = z theta
    Type_SolverResult r;
    ASSERT_EQ(Solve(RestrainedAxis(-15.0), r, Method(Method_VectorIteration)), 0) << Msg_Error;
    for (int i = 2; i <= NB; ++i)
        EXPECT_NEAR(r.Mode[4 * (i - 1) + 1], -15.0 * r.Mode[4 * (i - 1) + 2], 1E-9) << "node " << i;
}

TEST_F(SolveMcrMethods, StructuresTheVectorIterationCannotSolve)
{
    // no lateral support: the stiffness is singular (the bisection: unstable at 0)
    DirectData sliding = ForkBeam(NB, Le, Section(), Uniform);
    sliding.Nodes.front().Rv = sliding.Nodes.back().Rv = 0;
    Type_SolverResult r;
    EXPECT_EQ(Solve(sliding, r, Method(Method_VectorIteration)), 5);
    EXPECT_EQ(Msg_Error, Txt_EigenUnstable);
    EXPECT_EQ(r.mu_cr, 0.0);
    EXPECT_EQ(EigenVector, Type_NodeMode(4 * (NB + 1) + 1, 0.0));

    // the compression flange held continuously: no buckling under this moment up to
    // 1000, as the bisection says (the discrete model's lowest factor, 22 000, is a
    // zigzag from node to node); never a load factor
    EXPECT_EQ(Solve(RestrainedAxis(15.0), r, Method(Method_VectorIteration)), Err_NoBuckling);
    EXPECT_EQ(Msg_Error, "no buckling");
    EXPECT_EQ(r.mu_cr, 0.0);
    EXPECT_EQ(EigenVector, Type_NodeMode(4 * (NB + 1) + 1, 0.0));

}

// A mode that could not be refined at the result's lower bound is shown as the
// vector iteration left it, with the warning that it may not be accurate (in the
// user's language once one is loaded); the critical factor does not change. The
// bisection's mode is never refined and never carries the warning.
TEST_F(SolveMcrMethods, ModeNotRefinedComesWithTheWarning)
{
    const DirectData beam = ForkBeam(NB, Le, Section(), Uniform);
    Type_SolverResult refined;
    ASSERT_EQ(Solve(beam, refined, Method(Method_VectorIteration)), 0) << Msg_Error;
    ASSERT_EQ(refined.Warning, "");
    Type_SolveOptions unrefined = Method(Method_VectorIteration);
    unrefined.ModeRefinementSteps = 0;

    struct Restore {
        std::string saved = Msg_ModeInaccurate;
        ~Restore() { Msg_ModeInaccurate = saved; }
    } restore;
    const struct {
        std::string message, shown;
    } texts[] = {{"", "The buckling mode may not be accurate"},
                 {"le mode peut être imprécis", "le mode peut être imprécis"}};
    for (const auto &t : texts) {
        SCOPED_TRACE(t.shown);
        Msg_ModeInaccurate = t.message;
        Type_SolverResult r;
        ASSERT_EQ(Solve(beam, r, unrefined), 0) << Msg_Error;
        EXPECT_EQ(r.Warning, t.shown);
        EXPECT_EQ(r.MuWarning, "");
        EXPECT_EQ(Msg_Error, "");
        EXPECT_EQ(r.mu_cr, refined.mu_cr);
        ExpectLowerBound(r.mu_cr * 1E5, Closed(Section()).Mcr0(Span));
        // the iteration's own mode, normalised: near the refined one, not that one
        ExpectNormalised(r.Mode);
        EXPECT_EQ(EigenVector, r.Mode);
        ASSERT_EQ(r.Mode.size(), refined.Mode.size());
        double dot = 0.0, gap = 0.0;
        for (std::size_t j = 1; j < r.Mode.size(); ++j) dot += r.Mode[j] * refined.Mode[j];
        for (std::size_t j = 1; j < r.Mode.size(); ++j)
            gap = std::max(gap, std::fabs((dot < 0 ? -1.0 : 1.0) * r.Mode[j] - refined.Mode[j]));
        EXPECT_GT(gap, 0.0);
        EXPECT_LT(gap, 2E-2);
    }

    Type_SolveOptions bisection = unrefined;
    bisection.Method = Method_Bisection;
    Type_SolverResult r;
    ASSERT_EQ(Solve(beam, r, bisection), 0) << Msg_Error;
    EXPECT_EQ(r.Warning, "");
    ExpectNormalised(r.Mode);
}

// A trial that cannot converge within its iterations is taken up by the Lanczos
// process: the same lower bound as the bisection's, and no message.
TEST_F(SolveMcrMethods, IterationLimitIsTakenUpByTheLanczosProcess)
{
    const DirectData beam = ForkBeam(NB, Le, Section(), Uniform);
    Type_SolverResult bisection, r;
    ASSERT_EQ(Solve(beam, bisection, Method(Method_Bisection)), 0);
    Type_SolveOptions once = Method(Method_VectorIteration);
    once.MaxIterations = 1;
    ASSERT_EQ(Solve(beam, r, once), 0) << Msg_Error;
    EXPECT_EQ(Msg_Error, "");
    ExpectLowerBound(r.mu_cr * 1E5, Closed(Section()).Mcr0(Span));
    EXPECT_NEAR(r.mu_cr / bisection.mu_cr, 1.0, 2E-4);
    ExpectNormalised(r.Mode);
    EXPECT_EQ(observer.values.back(), r.mu_cr);
}

// A stop ends a vector iteration like a bisection: stopped, and a mu_cr only where it
// is a lower bound known at that moment (status 0); otherwise the stopped status with
// no value and no mode (Err_Stopped). The iteration's estimate may lie above the
// critical factor (the first ones of this beam do, 39 and 18 against 4.88). The stop
// is asked for at each progress report in turn, as a Stop button would during a slow
// run.
TEST_F(SolveMcrMethods, StopGivesTheStoppedStatusAndAValueOnlyBelowTheCriticalFactor)
{
    const DirectData beam = ForkBeam(NB, Le, Section(), Uniform);
    Type_SolveOptions tight = Method(Method_Bisection);
    tight.Tolerance = 1E-10;
    tight.MaxIterations = 200;
    Type_SolverResult converged;
    ASSERT_EQ(Solve(beam, converged, tight), 0) << Msg_Error;
    const double above = converged.mu_cr * (1 + 1E-10); // the bisection's stable end, above mu_cr

    int withValue = 0, withoutValue = 0;
    for (long k = 0; k < 30; ++k) {
        SCOPED_TRACE("stop at report " + std::to_string(k + 1));
        StopProcess = false;
        observer = Recorder();
        observer.stopAfter = k;
        Type_SolverResult r;
        const int status = Solve(beam, r, Method(Method_VectorIteration));
        if (!r.Stopped) { // converged before the stop was read
            EXPECT_EQ(status, 0);
            break;
        }
        EXPECT_TRUE(StopProcess);
        if (status == Err_Stopped) {
            ++withoutValue;
            EXPECT_EQ(Msg_Error, "stopped - no safe value");
            EXPECT_EQ(r.mu_cr, 0.0);
            EXPECT_EQ(r.Mode, Type_NodeMode(4 * (NB + 1) + 1, 0.0));
            EXPECT_EQ(EigenVector, r.Mode);
            EXPECT_EQ(r.Warning, "");
            EXPECT_EQ(r.NB, NB); // what the file says is still returned
        } else {
            ASSERT_EQ(status, 0) << Msg_Error;
            ++withValue;
            EXPECT_EQ(Msg_Error, "");
            EXPECT_GT(r.mu_cr, 0.0);
            EXPECT_LT(r.mu_cr, above);
            ExpectNormalised(r.Mode);
            EXPECT_EQ(observer.values.back(), r.mu_cr); // the current value shown
        }
    }
    EXPECT_GT(withoutValue, 0);
    EXPECT_GT(withValue, 0);

    // A bisection stopped before any trial above 0 was stable (mu_cr below 1: the
    // trials 0 and 1, then 0.5 is not stable either) ends stopped without a value too.
    DirectData strong = ForkBeam(NB, Le, Section(), [](double) { return 2E6; }); // mu_cr 0.24
    StopProcess = false;
    observer = Recorder();
    observer.stopAfter = 2;
    Type_SolverResult r;
    EXPECT_EQ(Solve(strong, r, Method(Method_Bisection)), Err_Stopped);
    EXPECT_TRUE(r.Stopped);
    EXPECT_EQ(r.mu_cr, 0.0);
    EXPECT_EQ(r.Mode, Type_NodeMode(4 * (NB + 1) + 1, 0.0));
    EXPECT_EQ(observer.values, (std::vector<double>{0.0, 1.0, 0.5, 0.0})); // the trials, then no value
}

// A stop while the Lanczos process runs: the stopped status without a value, or a
// value below the critical factor, as for the iteration itself.
TEST_F(SolveMcrMethods, StopDuringTheLanczosProcess)
{
    Section mono;
    mono.Betaz = -40.0;
    const DirectData beam = ForkBeam(NB, Le, mono, Uniform);
    const double exact = Closed(mono).McrMono(Span, -40.0, 1.0) / 1E5;
    Type_SolveOptions o = Method(Method_VectorIteration);
    // the iteration reports 70 times before it gives up; then the Lanczos process
    int stopped = 0;
    for (long k = 70; k < 90; ++k) {
        SCOPED_TRACE("stop at report " + std::to_string(k + 1));
        StopProcess = false;
        observer = Recorder();
        observer.stopAfter = k;
        Type_SolverResult r;
        const int status = Solve(beam, r, o);
        if (!r.Stopped) {
            EXPECT_EQ(status, 0);
            break;
        }
        ++stopped;
        if (status == Err_Stopped) {
            EXPECT_EQ(r.mu_cr, 0.0);
            EXPECT_EQ(r.Mode, Type_NodeMode(4 * (NB + 1) + 1, 0.0));
        } else {
            ASSERT_EQ(status, 0) << Msg_Error;
            EXPECT_GT(r.mu_cr, 0.0);
            EXPECT_LT(r.mu_cr, exact);
        }
    }
    EXPECT_GT(stopped, 0);
}

// After a converged vector iteration, the last value shown is mu_cr itself (the
// confirmed lower bound), not the iteration's last raw estimate.
TEST_F(SolveMcrMethods, LastValueShownIsTheResult)
{
    for (const Beam &b : VerificationBeams()) {
        SCOPED_TRACE(b.what);
        observer = Recorder();
        Type_SolverResult r;
        ASSERT_EQ(Solve(b.data, r, Method(Method_VectorIteration)), 0) << Msg_Error;
        EXPECT_FALSE(r.Stopped);
        ASSERT_FALSE(observer.values.empty());
        EXPECT_EQ(observer.values.back(), r.mu_cr);
    }
}

TEST_F(SolveMcrMethods, VectorIterationGivesALowerBoundWithinItsTolerance)
{
    // Like the bisection, the vector iteration's result must never exceed the critical
    // moment and must lie within the tolerance asked for, at every tolerance offered.
    struct Case {
        std::string what;
        DirectData data;
        double exact;
    };
    const Section ipe;
    std::vector<Case> cases{{"uniform moment, fork supports", ForkBeam(NB, Le, ipe, Uniform), Closed(ipe).Mcr0(Span)}};
    // betaz -40: the reversed moment buckles the beam at a sixth of the factor, the
    // iteration alone cycles, and the Lanczos process gives the result
    for (double betaz : {-5.0, 5.0, -40.0}) {
        Section s;
        s.Betaz = betaz;
        cases.push_back({"betaz " + std::to_string(betaz), ForkBeam(NB, Le, s, Uniform),
                         Closed(s).McrMono(Span, betaz, 1.0)});
    }
    cases.push_back({"restrained axis", RestrainedAxis(-15.0), Closed(ipe).McrRestrainedAxis(Span, 15.0)});
    for (const Case &c : cases)
        for (double tol : {1E-2, 1E-3, 1E-4}) {
            SCOPED_TRACE(c.what + ", tolerance " + std::to_string(tol));
            Type_SolveOptions o = Method(Method_VectorIteration);
            o.Tolerance = tol;
            Type_SolverResult r;
            observer = Recorder();
            ASSERT_EQ(Solve(c.data, r, o), 0) << Msg_Error;
            const double rel = (c.exact - r.mu_cr * std::fabs(r.Mmax)) / c.exact;
            EXPECT_GE(rel, 0.0);
            EXPECT_LE(rel, 2.0 * tol);
        }
}
