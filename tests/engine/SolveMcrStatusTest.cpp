// Statuses, progress, stop and batch behaviour of a whole computation.
#include "SolveMcrTestSupport.h"

#include <functional>
#include <string>

#include "engine/ErrCodes.h"
#include "engine/Mod_Eigen_Vector.h"
#include "engine/Mod_StabMat.h"

using namespace SolveMcrTest;

namespace {

const int NB = 50;
const double Le = 20.0;

DirectData UniformMoment(const Section &s = Section())
{
    return ForkBeam(NB, Le, s, [](double) { return 100000.0; });
}

class SolveMcrStatus : public SolveMcrFixture {
protected:
    // A previous computation leaves a mode behind, so that each failure can be seen
    // to clear it.
    void SolveOnce()
    {
        Type_SolverResult r;
        ASSERT_EQ(Solve(UniformMoment(), r), 0);
        ASSERT_EQ(EigenVector.size(), 4u * (NB + 1) + 1);
        ASSERT_NE(EigenVector, Type_NodeMode(EigenVector.size(), 0.0));
    }
    void ExpectNoMode(const Type_SolverResult &r)
    {
        EXPECT_EQ(r.mu_cr, 0.0);
        EXPECT_EQ(r.Mode, Type_NodeMode(r.Mode.size(), 0.0));
        EXPECT_EQ(EigenVector, Type_NodeMode(EigenVector.size(), 0.0));
    }
};

} // namespace

TEST_F(SolveMcrStatus, ReadFailuresKeepTheReaderStatusAndClearTheMode)
{
    SolveOnce();
    Type_SolverResult r;
    EXPECT_EQ(Solve_Mcr((dir / "missing.vrx").string(), Type_SolveOptions(), r, observer), 1);
    EXPECT_EQ(Err_Code, 1);
    EXPECT_EQ(Msg_Error, "data file error");
    EXPECT_EQ(r.NB, 0);
    EXPECT_TRUE(r.M.empty());
    ExpectNoMode(r);
    EXPECT_EQ(Nb_Nodes, NB + 1); // the shared mode keeps the size of its nodes

    DirectData shortBeam = ForkBeam(40, 25.0, Section(), [](double) { return 100000.0; });
    EXPECT_EQ(Solve(shortBeam, r), 102);
    EXPECT_EQ(Msg_Error, "data file error");
    ExpectNoMode(r);
}

TEST_F(SolveMcrStatus, FailuresAfterReadingAreNeverReportedAsAResult)
{
    struct Case {
        const char *what;
        int method;
        double tol;
        long maxit;
        std::string message;
    };
    const Case cases[] = {
        {"vector iteration, tolerance 0", Method_VectorIteration, 0.0, 70, Mod_Eigen::Text_BadSettings},
        {"vector iteration, iteration limit 0", Method_VectorIteration, 1E-4, 0, Mod_Eigen::Text_BadSettings},
        {"unknown method", 3, 1E-4, 70, Txt_MethodUnknown},
        {"tolerance 0", Method_Bisection, 0.0, 70, Mod_StabMat::Text_BadSettings},
        {"iteration limit 0", Method_Bisection, 1E-4, 0, Mod_StabMat::Text_BadSettings},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SolveOnce();
        Type_SolveOptions o;
        o.Method = c.method;
        o.Tolerance = c.tol;
        o.MaxIterations = c.maxit;
        Type_SolverResult r;
        EXPECT_EQ(Solve(UniformMoment(), r, o), 11);
        EXPECT_EQ(Msg_Error, c.message);
        ExpectNoMode(r);
        // what the file says is still returned
        EXPECT_EQ(r.NB, NB);
        EXPECT_EQ(r.Mmax, 100000.0f);
        EXPECT_EQ(r.Mode.size(), 4u * (NB + 1) + 1);
    }
}

// A beam that can move without straining has no load factor, whatever its mesh:
// status 2 by bisection, 5 by vector iteration, never a mu_cr. The last pivot of such
// a K is the round-off of a zero, of either sign; the restraints decide.
TEST_F(SolveMcrStatus, MechanismsAreUnstableAtEveryMesh)
{
    struct Case {
        const char *what;
        std::function<void(DirectData &, int)> change; // of the fork beam of nb elements
    };
    const Case cases[] = {
        {"no restraint at all", [](DirectData &d, int) { for (VRX_NodeLine &n : d.Nodes) n = VRX_NodeLine(); }},
        // the beam swings about its one lateral support
        {"held laterally at one end only", [](DirectData &d, int) { d.Nodes.back().Rv = 0; }},
        {"held laterally at midspan only",
         [](DirectData &d, int nb) {
             d.Nodes.front().Rv = d.Nodes.back().Rv = 0;
             d.Nodes[nb / 2].Rv = -1;
         }},
        {"no lateral hold", [](DirectData &d, int) { d.Nodes.front().Rv = d.Nodes.back().Rv = 0; }},
        {"no torsional hold", [](DirectData &d, int) { d.Nodes.front().Rt = d.Nodes.back().Rt = 0; }},
        // v' released at the start of the midspan element: the halves turn about the
        // supports and the hinge
        {"lateral hinge at midspan", [](DirectData &d, int nb) { d.Elements[nb / 2].Kvp = 0; }},
        // v' of node 1 connected to nothing
        {"first element's v' released", [](DirectData &d, int) { d.Elements.front().Kvp = 0; }},
        // both ends held laterally at one height and no twist held: the beam turns
        // about that axis
        {"turning about a restrained axis",
         [](DirectData &d, int) {
             for (VRX_NodeLine *n : {&d.Nodes.front(), &d.Nodes.back()}) {
                 n->Rt = 0;
                 n->z = 15.0;
             }
         }},
    };
    for (int nb : {50, 100, 300})
        for (const Case &c : cases)
            for (int method : {Method_Bisection, Method_VectorIteration}) {
                SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(nb) + " elements, method " +
                             std::to_string(method));
                DirectData d = ForkBeam(nb, 1000.0 / nb, Section(), [](double) { return 100000.0; });
                c.change(d, nb);
                Type_SolveOptions o;
                o.Method = method;
                Type_SolverResult r;
                if (method == Method_Bisection) {
                    EXPECT_EQ(Solve(d, r, o), 2);
                    EXPECT_EQ(Msg_Error, "unstable at zero");
                } else {
                    EXPECT_EQ(Solve(d, r, o), 5);
                    EXPECT_EQ(Msg_Error, Txt_EigenUnstable);
                }
                ExpectNoMode(r);
            }
}

// Held, if only just: each of these beams buckles under the moment.
TEST_F(SolveMcrStatus, BeamsHeldByTheirRestraintsSolve)
{
    const DirectData fork = UniformMoment();
    Type_SolverResult rigid;
    ASSERT_EQ(Solve(fork, rigid), 0);

    // a spring in place of the hinge: held, and less stiff than the rigid connection
    DirectData spring = fork;
    spring.Elements[NB / 2].Kvp = 1E+6;
    Type_SolverResult r;
    ASSERT_EQ(Solve(spring, r), 0) << Msg_Error;
    EXPECT_LT(r.mu_cr, rigid.mu_cr);
    EXPECT_GT(r.mu_cr, 0.5 * rigid.mu_cr);

    // no twist held anywhere, but lateral restraints at two heights (15 cm at the
    // ends, -15 cm at midspan) leave no motion free
    DirectData heights = fork;
    for (VRX_NodeLine &n : heights.Nodes) n = VRX_NodeLine();
    for (int i : {0, NB / 2, NB}) {
        heights.Nodes[i].Rv = -1;
        heights.Nodes[i].z = i == NB / 2 ? -15.0 : 15.0;
    }
    for (int method : {Method_Bisection, Method_VectorIteration}) {
        Type_SolveOptions o;
        o.Method = method;
        ASSERT_EQ(Solve(heights, r, o), 0) << method << " " << Msg_Error;
        EXPECT_GT(r.mu_cr, 0.0);
        ExpectNormalised(r.Mode);
    }

    // the twist released at midspan: each half keeps its own fork support
    DirectData twistRelease = fork;
    twistRelease.Elements[NB / 2].Kt = 0;
    ASSERT_EQ(Solve(twistRelease, r), 0) << Msg_Error;
    EXPECT_LT(r.mu_cr, rigid.mu_cr);
}

TEST_F(SolveMcrStatus, ProgressCommentsInOrder)
{
    Type_SolverResult r;
    ASSERT_EQ(Solve(UniformMoment(), r), 0);
    const std::vector<std::string> expected = {"reading", "assembling", "solving", "computing mode"};
    EXPECT_EQ(observer.comments, expected);
    // every trial reported: the one at 0, the bracket from 1, the search, and the
    // result once more at the end
    ASSERT_GE(observer.values.size(), 5u);
    EXPECT_EQ(observer.values[0], 0.0);
    EXPECT_EQ(observer.values[1], 1.0);
    EXPECT_EQ(observer.values.back(), r.mu_cr);
}

TEST_F(SolveMcrStatus, StopGivesTheLowerBoundReachedAsAResult)
{
    Type_SolverResult full;
    ASSERT_EQ(Solve(UniformMoment(), full), 0);

    observer = Recorder();
    observer.stopAfter = 4; // the trial at 0, the bracket 1 and 10, two search trials
    Type_SolverResult r;
    ASSERT_EQ(Solve(UniformMoment(), r), 0);
    EXPECT_TRUE(StopProcess); // read, never cleared
    EXPECT_EQ(Msg_Error, "");
    EXPECT_GT(r.mu_cr, 0.0);
    EXPECT_LE(r.mu_cr, full.mu_cr);
    EXPECT_LT(r.mu_cr, full.mu_cr * (1 - 1E-3)); // stopped well before converging
    ExpectNormalised(r.Mode);
}

TEST_F(SolveMcrStatus, BatchRunSolvesWithoutAMode)
{
    const Type_SolveOptions batch = Batch_SolveOptions();
    EXPECT_EQ(batch.Method, Method_Bisection);
    EXPECT_EQ(batch.Tolerance, 1E-4);
    EXPECT_EQ(batch.MaxIterations, 50);

    Type_SolverResult r;
    ASSERT_EQ(Solve(UniformMoment(), r, batch), 0);
    EXPECT_EQ(Msg_Error, "converged");
    ExpectLowerBound(r.mu_cr * r.Mmax, Closed(Section()).Mcr0(NB * Le));
    EXPECT_EQ(r.Mode, Type_NodeMode(4 * (NB + 1) + 1, 0.0));
    EXPECT_EQ(EigenVector, r.Mode);
    const std::vector<std::string> expected = {"reading", "assembling", "solving"};
    EXPECT_EQ(observer.comments, expected);
}

TEST_F(SolveMcrStatus, ACallDuringAComputationIsRefusedAndLeavesItAlone)
{
    // An observer that, like an event handled during a progress report, starts a
    // second computation while the first one assembles.
    class Nested : public Recorder {
    public:
        std::string path;
        int nestedStatus = -1;
        Type_SolverResult nested;
        void ShowComment(const std::string &text) override
        {
            Recorder::ShowComment(text);
            if (text == "assembling") nestedStatus = Solve_Mcr(path, Type_SolveOptions(), nested, *this);
        }
    };
    Nested o;
    o.path = Write(UniformMoment(), "nested.vrx");
    Type_SolverResult r;
    EXPECT_EQ(Solve_Mcr(Write(UniformMoment()), Type_SolveOptions(), r, o), 0);
    EXPECT_EQ(o.nestedStatus, 11);
    EXPECT_EQ(o.nested.mu_cr, 0.0);
    EXPECT_EQ(Msg_Error, "converged");
    ExpectLowerBound(r.mu_cr * r.Mmax, Closed(Section()).Mcr0(NB * Le));
    ExpectNormalised(r.Mode);
}
