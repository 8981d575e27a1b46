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

#include <algorithm>
#include <cctype>
#include <cmath>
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

// The assembled K's distance from a K assembled in long double: the element matrices
// written out from their closed forms, connected through the element springs by
// S (Ke + S)^-1 Ke, the restraint heights and the node springs; the largest ratio of
// a term's difference to what the assembly bound allows it.
double AssemblyBoundUse(const Type_BeamModel &beam, const PackedMatrix &K)
{
    const Mod_StabMat::AssemblyBound bound = Assembly_Bound(beam);
    const int n = K.Order();
    std::vector<std::vector<long double>> A(n + 1, std::vector<long double>(n + 1, 0.0L));
    for (int e = 1; e <= beam.NB; ++e) {
        const long double L = beam.L[e], a = beam.E * static_cast<long double>(beam.Iz[e]),
                          w = beam.E * static_cast<long double>(beam.Iw[e]),
                          t = beam.G * static_cast<long double>(beam.It[e]);
        long double k[9][9] = {};
        auto set = [&k](int i, int j, long double v) { k[i][j] = k[j][i] = v; };
        set(1, 1, 12 * a / (L * L * L));
        set(3, 1, 6 * a / (L * L));
        set(3, 3, 4 * a / L);
        set(5, 1, -12 * a / (L * L * L));
        set(5, 3, -6 * a / (L * L));
        set(5, 5, 12 * a / (L * L * L));
        set(7, 1, 6 * a / (L * L));
        set(7, 3, 2 * a / L);
        set(7, 5, -6 * a / (L * L));
        set(7, 7, 4 * a / L);
        set(2, 2, 12 * w / (L * L * L) + 6 * t / (5 * L));
        set(4, 2, 6 * w / (L * L) + t / 10);
        set(4, 4, 4 * w / L + 2 * t * L / 15);
        set(6, 2, -12 * w / (L * L * L) - 6 * t / (5 * L));
        set(6, 4, -6 * w / (L * L) - t / 10);
        set(6, 6, 12 * w / (L * L * L) + 6 * t / (5 * L));
        set(8, 2, 6 * w / (L * L) + t / 10);
        set(8, 4, 2 * w / L - t * L / 30);
        set(8, 6, -6 * w / (L * L) - t / 10);
        set(8, 8, 4 * w / L + 2 * t * L / 15);
        // X = (Ke + S)^-1 Ke by elimination, then S X
        const ElemSprings &spring = beam.Springs[e];
        long double M[9][9], X[9][9];
        for (int i = 1; i <= 8; ++i)
            for (int j = 1; j <= 8; ++j) {
                M[i][j] = k[i][j] + (i == j ? static_cast<long double>(spring[i]) : 0.0L);
                X[i][j] = k[i][j];
            }
        for (int c = 1; c <= 8; ++c)
            for (int r = c + 1; r <= 8; ++r) {
                const long double f = M[r][c] / M[c][c];
                for (int q = c; q <= 8; ++q) M[r][q] -= f * M[c][q];
                for (int q = 1; q <= 8; ++q) X[r][q] -= f * X[c][q];
            }
        for (int r = 8; r >= 1; --r)
            for (int q = 1; q <= 8; ++q) {
                long double v = X[r][q];
                for (int c = r + 1; c <= 8; ++c) v -= M[r][c] * X[c][q];
                X[r][q] = v / M[r][r];
            }
        for (int i = 1; i <= 8; ++i)
            for (int j = 1; j <= 8; ++j) A[4 * (e - 1) + i][4 * (e - 1) + j] += spring[i] * X[i][j];
    }
    for (int node = 1; node <= beam.NbNodes(); ++node) {
        const long double z = beam.z[node];
        const int base = 4 * (node - 1);
        for (int a = base + 1; z != 0.0L && a <= base + 3; a += 2) { // v into theta, v' into theta'
            for (int r = 1; r <= n; ++r) A[r][a + 1] += z * A[r][a];
            for (int c = 1; c <= n; ++c) A[a + 1][c] += z * A[a][c];
        }
        const double springs[4] = {beam.Rv[node], beam.Rt[node], beam.Rvp[node], beam.Rtp[node]};
        for (int q = 0; q < 4; ++q) A[base + q + 1][base + q + 1] += Spring_Value(springs[q]);
    }
    double used = 0.0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= i; ++j) {
            const long double term = j >= K.RowStart(i) ? K.Get(i, j) : 0.0;
            const long double allowed = bound.Relative * static_cast<long double>(bound.Scale[i]) * bound.Scale[j] +
                                        (i == j ? bound.Diagonal[i] : 0.0);
            used = std::max(used, static_cast<double>(std::fabs(term - A[i][j]) / allowed));
        }
    return used;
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
        EXPECT_LT(AssemblyBoundUse(beam, K), 1.0);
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

// The bound holds the assembly's rounding on a beam with every kind of term: restraints
// at a height, node springs, released and sprung element ends, and sections far apart.
TEST(StiffnessVerdict, TheAssemblyBoundHoldsTheRoundingOfEveryTerm)
{
    DirectData d = ForkBeam(60, 10.0, Section(), [](double) { return 100000.0; });
    for (int e = 20; e < 40; ++e) {
        d.Elements[e].Iz = 1E+9;
        d.Elements[e].Iw = 1E+14;
    }
    d.Elements[45].Kt = 5E+4;
    d.Elements[46].Kvp = 0.0;
    d.Elements[47].Ktp = 3E+6;
    d.Nodes[10].Rv = -1;
    d.Nodes[10].z = 14.3f;
    d.Nodes[30].Rv = 2E+3;
    d.Nodes[30].z = -14.3f;
    d.Nodes[50].Rt = 7E+5;
    DirectData read;
    ASSERT_TRUE(ReadDirectDataText(DirectDataText(d), read));
    const Type_BeamModel beam = Build_BeamModel(read);
    PackedMatrix K, G;
    ASSERT_EQ(Assemble_Model(beam, Distribute_Loads(beam.L, beam.NB, beam.PointLoads, beam.DistLoads), K, G),
              Assembly_Status::Done);
    const double used = AssemblyBoundUse(beam, K);
    EXPECT_LT(used, 1.0);
    EXPECT_GT(used, 1E-6); // the bound is no wider than it needs to be by far
}

} // namespace
