// Verdicts on beams whose data lie at or beyond the window's limits: "no buckling up
// to 1000" only where K and K + 1000 G are both certainly positive definite, and
// "unstable without load" only where K is not positive definite beyond the rounding
// of its assembly. Everything else is a result whose bracket holds the critical factor,
// or the ill-conditioning status. The references were computed in quadruple precision
// on the engine's own K and G.
#include "SolveMcrTestSupport.h"

#include "engine/ErrCodes.h"
#include "engine/Solve_Mcr_Model.h"
#include "engine/StabilityVerdict.h"

#include <cctype>
#include <cstdlib>

using namespace SolveMcrTest;
using Mod_StabMat::Verdict;

namespace {

std::string Fixture(const char *name) { return std::string(VORLIX_TEST_DATA_DIR) + "/engine-verdicts/" + name; }

// The upper end of a warned bracket: the last of the two numbers of the warning (0
// when it names none).
double WarnedUp(const std::string &warning)
{
    std::vector<double> found;
    const char *text = warning.c_str();
    for (const char *p = text; *p;) {
        char *end = nullptr;
        const double value = std::isdigit(static_cast<unsigned char>(*p)) ? std::strtod(p, &end) : 0.0;
        if (end && end > p) {
            found.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    return found.size() >= 2 ? found.back() : 0.0;
}

class VerdictFixtures : public SolveMcrFixture {};

TEST_F(VerdictFixtures, ResultsHoldTheCriticalFactorAndNoVerdictIsUncertain)
{
    constexpr int Warned = -1; // status 0 with a warning on mu_cr
    const struct {
        const char *file;
        double reference;
        double tolerance;
        int iterations;
        int bisection, vector; // the statuses
    } cases[] = {
        {"window_limits_unstable_at_1000.vrx", 2.1302640E-04, 1E-4, 70, Warned, Warned},
        {"window_limits_unstable_at_1000.vrx", 2.1302640E-04, 1E-3, 100, Warned, Warned},
        {"load_height_flt_max.vrx", 7.5287062E-05, 1E-4, 70, Warned, Warned},
        {"load_height_flt_max.vrx", 7.5287062E-05, 1E-5, 20, Warned, Warned},
        // the vector iteration does not settle and the Lanczos process finds nothing
        // certain: the convergence failure
        {"loads_1e37_unstable_at_1000.vrx", 6.5758721E-27, 1E-4, 70, Warned, 1},
        {"loads_1e37_unstable_at_1000.vrx", 6.5758721E-27, 1E-3, 70, Warned, Warned},
        {"point_load_3e37.vrx", 4.3662088, 1E-4, 70, Warned, Warned},
        {"point_load_3e37.vrx", 4.3662088, 1E-7, 20, Warned, Warned},
        {"load_height_1e15.vrx", 1.0705680E-09, 1E-4, 70, Warned, Warned},
        {"load_height_1e15.vrx", 1.0705680E-09, 1E-2, 100, Warned, Warned},
        // K assembled with a negative pivot within the rounding of its assembly; the
        // beam's own K is positive definite and no restraint is missing
        {"stiff-contrast-a.vrx", 0.0, 1E-4, 70, Err_Solving, Err_Solving},
        {"stiff-contrast-b.vrx", 0.0, 1E-4, 70, Err_Solving, Err_Solving},
    };
    for (const auto &c : cases)
        for (const int method : {Method_Bisection, Method_VectorIteration}) {
            SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.tolerance) + " / " +
                         std::to_string(c.iterations) + (method == Method_Bisection ? ", bisection" : ", vector"));
            Type_SolveOptions o;
            o.Method = method;
            o.Tolerance = c.tolerance;
            o.MaxIterations = c.iterations;
            Type_SolverResult r;
            const int status = Solve_Mcr(Fixture(c.file), o, r, observer);
            const int expected = method == Method_Bisection ? c.bisection : c.vector;
            EXPECT_EQ(status == 0 && !r.MuWarning.empty() ? Warned : status, expected) << Msg_Error;
            if (status == Err_Solving) {
                EXPECT_EQ(Msg_Error, Msg_Text(Msg_IllConditioned, Txt_IllConditioned));
            }
            if (status != 0) {
                EXPECT_EQ(r.mu_cr, 0.0);
                continue;
            }
            // a lower bound; within the tolerance unless warned, and then below the
            // bracket's upper end when the warning names one
            EXPECT_GT(r.mu_cr, 0.0);
            EXPECT_LE(r.mu_cr, c.reference * (1.0 + 1E-7));
            if (r.MuWarning.empty()) {
                EXPECT_GE(r.mu_cr, c.reference * (1.0 - c.tolerance - 1E-7));
            }
            const double up = WarnedUp(r.MuWarning);
            if (up > 0.0) {
                EXPECT_GE(up * (1.0 + 1E-5), c.reference) << r.MuWarning;
            }
        }
}

// The assembled K of the stiff-contrast beams is not positive definite beyond the
// rounding of its factorisation, but within the rounding of its assembly; a K
// indefinite beyond both is told apart.
TEST(StiffnessVerdict, UnstableOnlyBeyondTheRoundingOfTheAssembly)
{
    for (const char *file : {"stiff-contrast-a.vrx", "stiff-contrast-b.vrx"}) {
        SCOPED_TRACE(file);
        DirectData d;
        ASSERT_TRUE(ReadDirectData(Fixture(file), d));
        const Type_BeamModel beam = Build_BeamModel(d);
        ASSERT_FALSE(Has_Mechanism(beam));
        PackedMatrix K, G;
        ASSERT_EQ(Assemble_Model(beam, Distribute_Loads(beam.L, beam.NB, beam.PointLoads, beam.DistLoads), K, G),
                  Assembly_Status::Done);
        EXPECT_EQ(Mod_StabMat::Stability_Verdict(K, G, 0.0).Answer, Verdict::Unstable);
        EXPECT_EQ(Mod_StabMat::Stiffness_Verdict(K, G, Assembly_Bound(beam)).Answer, Verdict::Undecided);
    }

    // [[1, 1], [1, 1 - delta]]: not positive definite by delta, against a rounding of
    // the assembly of Relative on every term (scales 1)
    auto matrix = [](double delta) {
        PackedMatrix A(2);
        A.At(1, 1) = 1.0;
        A.At(2, 1) = 1.0;
        A.At(2, 2) = 1.0 - delta;
        return A;
    };
    const PackedMatrix zero(2);
    Mod_StabMat::AssemblyBound bound;
    bound.Scale = {0.0, 1.0, 1.0};
    bound.Diagonal = {0.0, 0.0, 0.0};
    bound.Relative = 1E-12;
    EXPECT_EQ(Mod_StabMat::Stiffness_Verdict(matrix(1E-6), zero, bound).Answer, Verdict::Unstable);
    EXPECT_EQ(Mod_StabMat::Stiffness_Verdict(matrix(-1E-6), zero, bound).Answer, Verdict::Stable);
    bound.Relative = 1E-6; // |x|^T |E| |x| = 4E-6 at x = (-1, 1)
    EXPECT_EQ(Mod_StabMat::Stability_Verdict(matrix(1E-6), zero, 0.0).Answer, Verdict::Unstable);
    EXPECT_EQ(Mod_StabMat::Stiffness_Verdict(matrix(1E-6), zero, bound).Answer, Verdict::Undecided);
    bound.Relative = 0.0;
    bound.Diagonal = {0.0, 0.0, 2E-6}; // the spring's rounding on K(2, 2) alone
    EXPECT_EQ(Mod_StabMat::Stiffness_Verdict(matrix(1E-6), zero, bound).Answer, Verdict::Undecided);
}

} // namespace
