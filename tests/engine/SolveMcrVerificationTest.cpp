// Whole computations from a direct-data file to mu_cr, checked against closed-form and
// classical solutions of lateral torsional buckling. Span 1000 cm in 100 elements of
// 10 cm unless said otherwise; moments in daN.cm, positive sagging (top compressed).
#include "SolveMcrTestSupport.h"

using namespace SolveMcrTest;
using namespace SolveMcrTest::Verification;

namespace {

// Mode components of node i (1-based): v, theta, v', theta'.
double V(const Type_NodeMode &m, int i) { return m[4 * (i - 1) + 1]; }
double Theta(const Type_NodeMode &m, int i) { return m[4 * (i - 1) + 2]; }
double Vp(const Type_NodeMode &m, int i) { return m[4 * (i - 1) + 3]; }

class SolveMcrVerification : public SolveMcrFixture {};

} // namespace

TEST_F(SolveMcrVerification, UniformMomentOnForkSupports)
{
    const Section s;
    Type_SolverResult r;
    ASSERT_EQ(Solve(ForkBeam(NB, Le, s, Uniform), r), 0) << Msg_Error;
    EXPECT_EQ(Msg_Error, "converged");
    EXPECT_EQ(r.NB, NB);
    EXPECT_EQ(r.Mmax, 100000.0f);
    EXPECT_EQ(r.xf_Mmax, 0.0); // every node carries it: the first one met
    ExpectLowerBound(r.mu_cr * r.Mmax, Closed(s).Mcr0(Span));

    // mode: v and theta both follow sin(pi x / L), v' its derivative; the largest
    // component is v at midspan
    ASSERT_EQ(r.Mode.size(), 4u * (NB + 1) + 1);
    ExpectNormalised(r.Mode);
    EXPECT_EQ(std::fabs(V(r.Mode, 51)), 1.0);
    const double v51 = V(r.Mode, 51), t51 = Theta(r.Mode, 51);
    EXPECT_NE(t51, 0.0);
    for (int i = 1; i <= NB + 1; i += 10) {
        const double x = (i - 1) * Le, sn = std::sin(Pi * x / Span);
        EXPECT_NEAR(V(r.Mode, i), v51 * sn, 1E-4) << "node " << i;
        EXPECT_NEAR(Theta(r.Mode, i), t51 * sn, 1E-4 * std::fabs(t51)) << "node " << i;
        EXPECT_NEAR(Vp(r.Mode, i), v51 * Pi / Span * std::cos(Pi * x / Span), 1E-6) << "node " << i;
    }
    // the shared state describes the same beam and mode
    EXPECT_EQ(Nb_Nodes, NB + 1);
    EXPECT_EQ(Node_z.size(), static_cast<std::size_t>(NB + 2));
    EXPECT_EQ(EigenVector, r.Mode);
}

TEST_F(SolveMcrVerification, MonosymmetricSectionUnderUniformMomentBothSigns)
{
    // betaz < 0: the upper flange is the larger one; a sagging moment compresses it
    // and raises Mcr.
    struct Case {
        double betaz, M;
    };
    for (const Case c : {Case{-5, 100000}, Case{5, 100000}, Case{5, -100000}, Case{-5, -100000}}) {
        SCOPED_TRACE(testing::Message() << "betaz " << c.betaz << ", M " << c.M);
        Section s;
        s.Betaz = c.betaz;
        Type_SolverResult r;
        ASSERT_EQ(Solve(ForkBeam(NB, Le, s, [&](double) { return c.M; }), r), 0) << Msg_Error;
        EXPECT_EQ(r.Mmax, static_cast<float>(c.M));
        EXPECT_GT(r.mu_cr, 0.0);
        ExpectLowerBound(r.mu_cr * std::fabs(r.Mmax), Closed(s).McrMono(Span, c.betaz, c.M > 0 ? 1 : -1));
    }
}

TEST_F(SolveMcrVerification, FullyFixedEndsAndARigidMidspanRestraintHalveTheLength)
{
    const Section s;
    const double exact = Closed(s).Mcr0(Span / 2);

    Type_SolverResult r;
    ASSERT_EQ(Solve(FixedEnds(s), r), 0) << Msg_Error;
    ExpectLowerBound(r.mu_cr * r.Mmax, exact);
    // mode: 1 - cos(2 pi x / L) in v and in theta, largest at midspan
    ExpectNormalised(r.Mode);
    const double v51 = V(r.Mode, 51), t51 = Theta(r.Mode, 51);
    EXPECT_EQ(std::fabs(v51), 1.0);
    for (int i = 1; i <= NB + 1; i += 5) {
        const double shape = (1.0 - std::cos(2.0 * Pi * (i - 1) * Le / Span)) / 2.0;
        EXPECT_NEAR(V(r.Mode, i), v51 * shape, 1E-4) << "node " << i;
        EXPECT_NEAR(Theta(r.Mode, i), t51 * shape, 1E-4 * std::fabs(t51)) << "node " << i;
    }

    ASSERT_EQ(Solve(MidspanRestraint(s), r), 0) << Msg_Error;
    ExpectLowerBound(r.mu_cr * r.Mmax, exact);
    EXPECT_LT(std::fabs(V(r.Mode, 51)), 1E-12);
    EXPECT_LT(std::fabs(Theta(r.Mode, 51)), 1E-12);
}

TEST_F(SolveMcrVerification, ContinuousLateralRestraintAtAFlangeHeight)
{
    const Section s;
    const double a = 15.0;

    // tension flange (below the shear centre under a sagging moment)
    Type_SolverResult r;
    ASSERT_EQ(Solve(RestrainedAxis(-a, s), r), 0) << Msg_Error;
    ExpectLowerBound(r.mu_cr * r.Mmax, Closed(s).McrRestrainedAxis(Span, a));
    // the mode turns about the restrained line: v = z theta at every restrained node
    ExpectNormalised(r.Mode);
    double largestTheta = 0.0;
    for (int i = 2; i <= NB; ++i) {
        EXPECT_NEAR(V(r.Mode, i), -a * Theta(r.Mode, i), 1E-9) << "node " << i;
        largestTheta = std::max(largestTheta, std::fabs(Theta(r.Mode, i)));
    }
    EXPECT_GT(largestTheta, 0.01);

    // compression flange held: no buckling under this moment
    ASSERT_EQ(Solve(RestrainedAxis(a, s), r), 3);
    EXPECT_EQ(Msg_Error, "no buckling");
    EXPECT_EQ(r.mu_cr, 0.0);
    EXPECT_EQ(EigenVector, Type_NodeMode(4 * (NB + 1) + 1, 0.0));
}

TEST_F(SolveMcrVerification, CantileverWithATipLoadAtTheShearCentre)
{
    const int nb = 50;
    const double span = 500.0, P = 100.0;
    Type_SolverResult r;
    ASSERT_EQ(Solve(TipLoadCantilever(nb, span, P), r), 0) << Msg_Error;
    EXPECT_EQ(r.Mmax, static_cast<float>(-P * span));
    EXPECT_EQ(r.xf_Mmax, 0.0);
    const Closed c(NarrowRectangle());
    const double gamma = CantileverGamma();
    EXPECT_NEAR(gamma, 4.0126, 5E-5);
    ExpectLowerBound(r.mu_cr * P, gamma * std::sqrt(c.E * c.Iz * c.G * c.It) / (span * span));
    ExpectNormalised(r.Mode);
    EXPECT_EQ(std::fabs(V(r.Mode, nb + 1)), 1.0); // the free tip moves most
}

// A mesh's proportions never make a well-posed beam unstable: the cantilever of 785 cm
// with a 1 cm element at its free tip (its tip pivot is about 1E-10 of its diagonal
// term) solves like the even mesh and like the mirrored one, by both methods.
TEST_F(SolveMcrVerification, CantileverWithAShortTipElementSolvesLikeAnEvenMesh)
{
    const double span = 785.0, P = 100.0;
    // lengths from the built-in end to the tip; mirrored: the tip at node 1
    auto cantilever = [&](std::vector<double> lengths, bool mirrored) {
        DirectData d = TipLoadCantilever(static_cast<int>(lengths.size()), span, P);
        if (mirrored) std::reverse(lengths.begin(), lengths.end());
        double x = 0.0; // from node 1
        for (std::size_t e = 0; e < lengths.size(); ++e) {
            const double x1 = x + lengths[e];
            // the moment of the tip load, 0 at the tip
            const double a = mirrored ? x : span - x, b = mirrored ? x1 : span - x1;
            d.Elements[e].L = lengths[e];
            d.Moments[e] = {-P * a, -P * b};
            x = x1;
        }
        if (mirrored) {
            std::swap(d.Nodes.front(), d.Nodes.back());
            d.PointLoads[0].x = 0.0;
        }
        return d;
    };
    std::vector<double> shortTip(49, 16.0);
    shortTip.push_back(1.0);
    const Closed c(NarrowRectangle());
    const double exact = CantileverGamma() * std::sqrt(c.E * c.Iz * c.G * c.It) / (span * span) / P;
    for (int method : {Method_Bisection, Method_VectorIteration}) {
        Type_SolveOptions o;
        o.Method = method;
        Type_SolverResult even, uneven, mirrored;
        ASSERT_EQ(Solve(cantilever(std::vector<double>(50, span / 50), false), even, o), 0) << Msg_Error;
        ASSERT_EQ(Solve(cantilever(shortTip, false), uneven, o), 0) << method << " " << Msg_Error;
        ASSERT_EQ(Solve(cantilever(shortTip, true), mirrored, o), 0) << method << " " << Msg_Error;
        SCOPED_TRACE(method);
        EXPECT_NEAR(uneven.mu_cr, even.mu_cr, 1E-4 * even.mu_cr);
        EXPECT_NEAR(mirrored.mu_cr, even.mu_cr, 1E-4 * even.mu_cr);
        for (const Type_SolverResult *r : {&even, &uneven, &mirrored}) {
            ExpectLowerBound(r->mu_cr, exact);
            ExpectNormalised(r->Mode);
        }
        EXPECT_EQ(std::fabs(V(uneven.Mode, 51)), 1.0); // the free tip moves most
        EXPECT_EQ(std::fabs(V(mirrored.Mode, 1)), 1.0);
    }
}

TEST_F(SolveMcrVerification, LoadHeightOfAUniformLoadAndOfAMidspanPointLoad)
{
    // Mcr / Mcr0 (C1 for loads at the shear centre) from the literature, and the
    // three-factor formula for loads on a flange; a load on the top flange
    // destabilises, on the bottom flange stabilises.
    const Section s;
    const Closed c(s);
    const double mcr0 = c.Mcr0(Span);
    struct Case {
        const char *what;
        bool point;
        double c1Low, c1High, c1, c2, band;
    };
    const Case cases[] = {
        {"uniform load", false, 1.127, 1.132, 1.132, 0.459, 0.01},
        {"midspan point load", true, 1.348, 1.365, 1.365, 0.553, 0.02},
    };
    for (const Case &k : cases) {
        double ratio[3] = {0, 0, 0}; // top, shear centre, bottom
        const double heights[3] = {15.0, 0.0, -15.0};
        for (int h = 0; h < 3; ++h) {
            SCOPED_TRACE(testing::Message() << k.what << " at z = " << heights[h]);
            const DirectData d = k.point ? MidspanPointLoad(heights[h], s) : UniformLoad(heights[h], s);
            Type_SolverResult r;
            ASSERT_EQ(Solve(d, r), 0) << Msg_Error;
            EXPECT_EQ(r.xf_Mmax, 0.5);
            ratio[h] = r.mu_cr * r.Mmax / mcr0;
            if (heights[h] == 0.0) {
                EXPECT_GE(ratio[h], k.c1Low);
                EXPECT_LE(ratio[h], k.c1High);
            } else {
                const double ref = c.McrThreeFactor(Span, k.c1, k.c2, heights[h]) / mcr0;
                EXPECT_NEAR(ratio[h], ref, k.band * ref);
            }
        }
        EXPECT_LT(ratio[0], ratio[1]) << k.what;
        EXPECT_LT(ratio[1], ratio[2]) << k.what;
    }
}

TEST_F(SolveMcrVerification, LinearMomentWithEndMomentRatio)
{
    // M(x) = M0 (1 + (psi - 1) x / L). Reference: the quarter-point formula
    // C1 = sqrt(35 Mmax^2 / (Mmax^2 + 9 MA^2 + 16 MB^2 + 9 MC^2)); ψ = 1 is exact.
    const Section s;
    const double mcr0 = Closed(s).Mcr0(Span), M0 = 100000.0;
    double previous = 0.0;
    for (double psi : {1.0, 0.5, 0.0, -0.5, -1.0}) {
        SCOPED_TRACE(testing::Message() << "psi " << psi);
        auto M = [&](double x) { return M0 * (1.0 + (psi - 1.0) * x / Span); };
        Type_SolverResult r;
        ASSERT_EQ(Solve(LinearMoment(M0, psi, s), r), 0) << Msg_Error;
        EXPECT_EQ(r.Mmax, static_cast<float>(M0)); // at x = 0, first met when psi = -1
        EXPECT_EQ(r.xf_Mmax, 0.0);
        const double c1 = r.mu_cr * r.Mmax / mcr0;
        if (psi == 1.0) {
            ExpectLowerBound(r.mu_cr * r.Mmax, mcr0);
        } else {
            const double a = M(Span / 4), b = M(Span / 2), cq = M(3 * Span / 4);
            const double ref = std::sqrt(35 * M0 * M0 / (M0 * M0 + 9 * a * a + 16 * b * b + 9 * cq * cq));
            EXPECT_NEAR(c1, ref, (psi >= -0.5 ? 0.02 : 0.06) * ref);
        }
        EXPECT_GT(c1, previous);
        previous = c1;
    }
}
