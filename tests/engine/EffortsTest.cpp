// Moment and shear diagrams checked against an independent statics solution.
//
// The reference writes the moment as M(x) = alpha + beta x + Mp(x), where Mp is the
// particular moment built from the left (point forces F (x - a)+, distributed loads
// integrated exactly, a couple as a step -C), so that M'' = q and V = -M'. The two
// constants come from the support conditions: a moment condition at a pinned or free
// end (the end moment or 0), V = 0 at a free end, and for a fixed end the
// compatibility of a beam built in at end 1 (rotation or deflection at end 2 equal to
// 0, that is int M = 0 or int (L - s) M = 0), integrated exactly by Gauss quadrature.
#include "engine/Mod_Efforts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Mod_Efforts;

namespace {

enum Kind { EndM, Force, Dist, Couple };

// One load in relative abscissae, as typed.
struct Load {
    Kind kind;
    double v1 = 0, x1 = 0, v2 = 0, x2 = 0; // EndM: M1, -, M2; Force: F, xF; Dist: q1, x1, q2, x2; Couple: C, xC
};

Load EndMoments(double M1, double M2) { return {EndM, M1, 0, M2, 0}; }
Load PointAt(double F, double xF) { return {Force, F, xF, 0, 0}; }
Load Trapezoid(double q1, double x1, double q2, double x2) { return {Dist, q1, x1, q2, x2}; }
Load CoupleAt(double C, double xC) { return {Couple, C, xC, 0, 0}; }

class Reference {
public:
    Reference(int supportCase, double L, long NB, const std::vector<Load> &loads)
        : L_(L), NB_(NB), loads_(loads)
    {
        double M1 = 0, M2 = 0;
        for (const Load &ld : loads_)
            if (ld.kind == EndM) {
                M1 += ld.v1;
                M2 += ld.v2;
            }
        // Particular solution at end 2, every load included.
        const double MpL = Mp(L, true, false), dMpL = dMp(L, true);
        // Integrals of Mp and (L - s) Mp over the span.
        std::vector<double> cuts = {0.0, L};
        for (const Load &ld : loads_) {
            if (ld.kind == Force || ld.kind == Couple)
                cuts.push_back(ld.x1 * L);
            if (ld.kind == Dist) {
                cuts.push_back(ld.x1 * L);
                cuts.push_back(ld.x2 * L);
            }
        }
        std::sort(cuts.begin(), cuts.end());
        double J0 = 0, J1 = 0;
        const double g[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)};
        const double w[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const double s0 = std::clamp(cuts[i], 0.0, L), s1 = std::clamp(cuts[i + 1], 0.0, L);
            if (s1 <= s0)
                continue;
            for (int j = 0; j < 3; ++j) {
                const double s = 0.5 * (s0 + s1) + 0.5 * (s1 - s0) * g[j];
                const double m = Mp(s, false, false) * w[j] * 0.5 * (s1 - s0);
                J0 += m;
                J1 += (L - s) * m;
            }
        }
        switch (supportCase) {
        case 1: // M(0) = -M1, M(L) = M2
            alpha_ = -M1;
            beta_ = (M2 - MpL - alpha_) / L;
            break;
        case 2: // M(L) = M2, deflection at end 2 = 0
            Solve(1.0, L, M2 - MpL, L * L / 2, L * L * L / 6, -J1);
            break;
        case 3: // M(L) = M2, V(L) = 0
            beta_ = -dMpL;
            alpha_ = M2 - MpL - beta_ * L;
            break;
        default: // rotation and deflection at end 2 = 0
            Solve(L, L * L / 2, -J0, L * L / 2, L * L * L / 6, -J1);
            break;
        }
    }

    // Moment and shear at x (cm); the couple's jump is placed at its nearest node.
    double M(double x) const { return alpha_ + beta_ * x + Mp(x, false, true); }
    double V(double x) const { return -(beta_ + dMp(x, false)); }

private:
    void Solve(double a11, double a12, double r1, double a21, double a22, double r2)
    {
        const double det = a11 * a22 - a12 * a21;
        alpha_ = (r1 * a22 - a12 * r2) / det;
        beta_ = (a11 * r2 - a21 * r1) / det;
    }
    static bool CoupleActive(const Load &ld) { return ld.x1 >= 0 && ld.x1 <= 1; }

    // Integral of q(s) (x - s)^p over the loaded part left of x (Simpson: exact here).
    double LoadIntegral(const Load &ld, double x, int p) const
    {
        const double a = ld.x1 * L_, b = ld.x2 * L_;
        if (!(b > a))
            return 0;
        const double hi = std::min(x, b);
        if (hi <= a)
            return 0;
        auto f = [&](double s) {
            const double q = ld.v1 + (ld.v2 - ld.v1) * (s - a) / (b - a);
            return q * std::pow(x - s, p);
        };
        return (hi - a) / 6 * (f(a) + 4 * f(0.5 * (a + hi)) + f(hi));
    }

    double Mp(double x, bool all, bool atNode) const
    {
        double m = 0;
        for (const Load &ld : loads_) {
            switch (ld.kind) {
            case Force:
                m += ld.v1 * std::max(0.0, x - ld.x1 * L_);
                break;
            case Dist:
                m += LoadIntegral(ld, x, 1);
                break;
            case Couple: {
                if (!CoupleActive(ld))
                    break;
                const double at = atNode ? std::round(ld.x1 * NB_) / NB_ * L_ : ld.x1 * L_;
                if (all || x > at)
                    m -= ld.v1;
                break;
            }
            case EndM:
                break;
            }
        }
        return m;
    }
    double dMp(double x, bool all) const
    {
        double d = 0;
        for (const Load &ld : loads_) {
            if (ld.kind == Force && (all || x > ld.x1 * L_))
                d += ld.v1;
            if (ld.kind == Dist)
                d += LoadIntegral(ld, all ? 2 * L_ : x, 0);
        }
        return d;
    }

    double L_;
    long NB_;
    std::vector<Load> loads_;
    double alpha_ = 0, beta_ = 0;
};

void Apply(int supportCase, double L, long NB, const std::vector<Load> &loads,
           std::vector<float> &xf, std::vector<float> &M, std::vector<float> &V)
{
    xf = Sample_Abscissae(NB);
    M.assign(xf.size(), 0.0f);
    V.assign(xf.size(), 0.0f);
    const long n = 2 * NB;
    for (const Load &ld : loads) {
        switch (ld.kind) {
        case EndM: Efforts_EndMoments(supportCase, L, n, xf, ld.v1, ld.v2, M, V); break;
        case Force: Efforts_PointForce(supportCase, L, n, xf, ld.v1, ld.x1, M, V); break;
        case Dist: Efforts_DistributedLoad(supportCase, L, n, xf, ld.v1, ld.x1, ld.v2, ld.x2, M, V); break;
        case Couple: Efforts_Couple(supportCase, L, n, xf, ld.v1, ld.x1, M, V); break;
        }
    }
}

// Compares every sample with the reference, to a tolerance that single precision
// allows at the size of the loads themselves (a load on a support gives no moment).
void ExpectMatchesStatics(int supportCase, double L, long NB, const std::vector<Load> &loads,
                          const std::vector<float> &xf, const std::vector<float> &M,
                          const std::vector<float> &V, const std::string &what)
{
    const Reference ref(supportCase, L, NB, loads);
    double scaleM = 0;
    for (const Load &ld : loads) {
        switch (ld.kind) {
        case EndM: scaleM += std::fabs(ld.v1) + std::fabs(ld.v2); break;
        case Force: scaleM += std::fabs(ld.v1) * L; break;
        case Dist: scaleM += std::max(std::fabs(ld.v1), std::fabs(ld.v2)) * L * L; break;
        case Couple: scaleM += std::fabs(ld.v1); break;
        }
    }
    const double tolM = 2e-6 * scaleM, tolV = 2e-6 * scaleM / L;
    for (long k = 1; k <= 2 * NB; ++k) {
        const double x = xf[k] * L;
        ASSERT_NEAR(M[k], ref.M(x), tolM) << what << ", case " << supportCase << ", M at sample " << k;
        ASSERT_NEAR(V[k], ref.V(x), tolV) << what << ", case " << supportCase << ", V at sample " << k;
    }
}

struct LoadRow {
    const char *name;
    long NB;
    std::vector<Load> loads;
};

const std::vector<LoadRow> &LoadTable()
{
    static const std::vector<LoadRow> rows = {
        {"end moments", 20, {EndMoments(-3.0e5, 1.2e5)}},
        {"end moment at end 1 only", 20, {EndMoments(2.0e5, 0.0)}},
        {"point force at 0", 20, {PointAt(-800, 0.0)}},
        {"point force inside an element", 20, {PointAt(-800, 0.23)}},
        {"point force on a node", 20, {PointAt(650, 0.5)}},
        {"point force at 1", 20, {PointAt(-800, 1.0)}},
        {"uniform load over the span", 20, {Trapezoid(-1.5, 0.0, -1.5, 1.0)}},
        {"partial trapezoidal load", 20, {Trapezoid(-0.4, 0.15, -1.1, 0.8)}},
        {"trapezoid changing sign, ends on nodes", 20, {Trapezoid(0.9, 0.1, -2.0, 0.65)}},
        {"trapezoid falling to 0 at end 2", 20, {Trapezoid(-2.0, 0.3, 0.0, 1.0)}},
        {"couple at 0", 20, {CoupleAt(5.0e4, 0.0)}},
        {"couple inside an element", 20, {CoupleAt(-5.0e4, 0.37)}},
        {"couple moved to its nearest node", 100, {CoupleAt(5.0e4, 0.503)}},
        {"couple at 1", 20, {CoupleAt(5.0e4, 1.0)}},
    };
    return rows;
}

} // namespace

TEST(Efforts, SampleAbscissaeSitJustInsideEachElement)
{
    const std::vector<float> xf = Sample_Abscissae(100);
    ASSERT_EQ(xf.size(), 201u);
    EXPECT_EQ(xf[0], 0.0f);
    EXPECT_EQ(xf[1], 1e-6f);
    EXPECT_EQ(xf[2], static_cast<float>(0.01 - 1e-6));
    EXPECT_EQ(xf[101], static_cast<float>(0.5 + 1e-6));
    EXPECT_EQ(xf[200], static_cast<float>(1.0 - 1e-6));
    for (long k = 1; k < 200; ++k)
        ASSERT_LT(xf[k], xf[k + 1]) << k;

    const std::vector<float> one = Sample_Abscissae(1);
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[1], 1e-6f);
    EXPECT_EQ(one[2], static_cast<float>(1.0 - 1e-6));
    EXPECT_EQ(Sample_Abscissae(0).size(), 1u);
    EXPECT_EQ(Sample_Abscissae(-4).size(), 1u);
}

TEST(Efforts, EachLoadMatchesStaticsInEverySupportCase)
{
    const double L = 750.0;
    for (int supportCase = 1; supportCase <= 4; ++supportCase) {
        for (const LoadRow &row : LoadTable()) {
            if (supportCase == 4 && row.loads[0].kind == EndM)
                continue; // nothing to compare: checked to be all 0 below
            std::vector<float> xf, M, V;
            Apply(supportCase, L, row.NB, row.loads, xf, M, V);
            ExpectMatchesStatics(supportCase, L, row.NB, row.loads, xf, M, V, row.name);
        }
    }
}

TEST(Efforts, AllLoadsTogetherAddUpInEverySupportCase)
{
    EffortsInput in;
    in.L = 1234.0;
    in.NB = 30;
    in.EndMoments = true;
    in.M1 = -4.0e4;
    in.M2 = 7.5e4;
    in.F[0] = {true, -500.0, 0.2};
    in.F[1] = {true, 300.0, 0.55};
    in.F[2] = {true, -250.0, 1.0};
    in.q[0] = {true, -0.8, 0.0, -0.2, 0.6};
    in.q[1] = {true, 0.5, 0.4, 1.5, 0.9};
    in.CoupleOn = true;
    in.C = 2.0e4;
    in.xC = 0.71;
    const std::vector<Load> loads = {EndMoments(in.M1, in.M2), PointAt(-500, 0.2), PointAt(300, 0.55),
                                     PointAt(-250, 1.0), Trapezoid(-0.8, 0.0, -0.2, 0.6),
                                     Trapezoid(0.5, 0.4, 1.5, 0.9), CoupleAt(2.0e4, 0.71)};
    for (int supportCase = 1; supportCase <= 4; ++supportCase) {
        in.Case = supportCase;
        const EffortsResult r = Compute_Efforts(in);
        ASSERT_EQ(r.Eff_M.size(), 61u);
        ASSERT_EQ(r.Eff_V.size(), 61u);
        EXPECT_EQ(r.Nb_Elements, 30);
        ExpectMatchesStatics(supportCase, in.L, in.NB, loads, r.Eff_xf, r.Eff_M, r.Eff_V, "all loads");
    }

    // Unticked loads contribute nothing, whatever their values.
    EffortsInput off = in;
    off.Case = 1;
    off.EndMoments = false;
    off.F[0].On = off.F[1].On = off.F[2].On = false;
    off.q[0].On = off.q[1].On = false;
    off.CoupleOn = false;
    const EffortsResult none = Compute_Efforts(off);
    for (long k = 0; k <= 60; ++k) {
        ASSERT_EQ(none.Eff_M[k], 0.0f);
        ASSERT_EQ(none.Eff_V[k], 0.0f);
    }
    EXPECT_EQ(none.Eff_Mmax, 0.0f);
    EXPECT_EQ(none.Mmax_Sample, 0);
}

// Hand-computed values of simple beams, L = 1000 cm, NB = 100.
TEST(Efforts, TextbookValues)
{
    struct Row {
        const char *name;
        int supportCase;
        Load load;
        long k;      // sample
        double M, V; // expected
        double tol;
    };
    const Load q = Trapezoid(-0.1, 0.0, -0.1, 1.0);
    const Row rows[] = {
        {"uniform moment", 1, EndMoments(-100, 100), 57, 100.0, 0.0, 1e-4},
        {"mid-span force, left of it", 1, PointAt(-10, 0.5), 100, 2499.995, -5.0, 1e-3},
        {"mid-span force, right of it", 1, PointAt(-10, 0.5), 101, 2499.995, 5.0, 1e-3},
        {"uniform load, simple, mid-span", 1, q, 100, 12500.0, -1e-4, 2e-3},
        {"uniform load, simple, end 1", 1, q, 1, 0.05, -50.0, 2e-3},
        {"uniform load, simple, end 2", 1, q, 200, 0.05, 50.0, 2e-3},
        {"uniform load, fixed-fixed, end 1", 4, q, 1, -8333.2833, -50.0, 2e-3},
        {"uniform load, fixed-fixed, mid-span", 4, q, 100, 4166.667, 0.0, 2e-3},
        {"uniform load, fixed-pinned, end 1", 2, q, 1, -12499.9375, -62.5, 2e-3},
        {"uniform load, fixed-pinned, end 2", 2, q, 200, 0.0375, 37.5, 2e-3},
        {"cantilever tip force, end 1", 3, PointAt(-10, 1.0), 1, -9999.99, -10.0, 1e-3},
        {"cantilever tip force, end 2", 3, PointAt(-10, 1.0), 200, -0.01, -10.0, 1e-3},
        {"couple at end 1, simple, end 1", 1, CoupleAt(300, 0.0), 1, -299.9997, -0.3, 1e-3},
        {"couple at end 1, simple, end 2", 1, CoupleAt(300, 0.0), 200, 0.0, -0.3, 1e-3},
    };
    for (const Row &row : rows) {
        std::vector<float> xf, M, V;
        Apply(row.supportCase, 1000.0, 100, {row.load}, xf, M, V);
        EXPECT_NEAR(M[row.k], row.M, row.tol) << row.name;
        EXPECT_NEAR(V[row.k], row.V, row.tol) << row.name;
    }
}

TEST(Efforts, JumpsAtANodeFallBetweenItsTwoSamples)
{
    const double L = 600.0;
    const long NB = 10; // node 0.3 lies between samples 6 and 7
    for (int supportCase = 1; supportCase <= 4; ++supportCase) {
        std::vector<float> xf, M, V;
        Apply(supportCase, L, NB, {PointAt(-400, 0.3)}, xf, M, V);
        EXPECT_NEAR(V[7] - V[6], 400.0, 1e-3) << "force, case " << supportCase;
        EXPECT_NEAR(M[7], M[6], 1.0) << "force, case " << supportCase;

        Apply(supportCase, L, NB, {CoupleAt(9000, 0.3)}, xf, M, V);
        EXPECT_NEAR(M[7] - M[6], -9000.0, 0.05) << "couple, case " << supportCase;
        EXPECT_EQ(V[7], V[6]) << "couple, case " << supportCase;

        // A uniform load ending at node 0.3: the shear still changes along element 3,
        // and no longer along element 4.
        Apply(supportCase, L, NB, {Trapezoid(-2.0, 0.0, -2.0, 0.3)}, xf, M, V);
        EXPECT_NEAR(V[6] - V[5], 2.0 * (xf[6] - xf[5]) * L, 2e-3) << "load end, case " << supportCase;
        EXPECT_NEAR(V[8] - V[7], 0.0, 1e-3) << "load end, case " << supportCase;
    }

    // A couple between nodes jumps at the nearest node, not inside its element:
    // at 0.503 with NB = 100 the jump lies between samples 100 and 101 (node 0.5).
    std::vector<float> xf, M, V;
    Apply(1, 1000.0, 100, {CoupleAt(1000, 0.503)}, xf, M, V);
    EXPECT_NEAR(M[101] - M[100], -1000.0, 1e-2);
    EXPECT_NEAR(M[102] - M[101], 1000.0 / 100, 1e-2); // only the linear slope C/L
}

TEST(Efforts, LoadsOutsideTheirRangeContributeNothing)
{
    struct Row {
        const char *name;
        Load load;
    };
    const Row rows[] = {
        {"couple beyond end 2", CoupleAt(5000, 1.2)},
        {"couple before end 1", CoupleAt(5000, -0.1)},
        {"zero couple", CoupleAt(0, 0.4)},
        {"load of zero length", Trapezoid(-1, 0.4, -1, 0.4)},
        {"load with reversed ends", Trapezoid(-1, 0.7, -1, 0.2)},
        {"zero load", Trapezoid(0, 0.1, 0, 0.9)},
        {"zero force", PointAt(0, 0.4)},
        {"zero end moments", EndMoments(0, 0)},
    };
    for (int supportCase = 1; supportCase <= 4; ++supportCase) {
        for (const Row &row : rows) {
            std::vector<float> xf, M, V;
            Apply(supportCase, 500.0, 10, {row.load}, xf, M, V);
            for (long k = 1; k <= 20; ++k) {
                ASSERT_EQ(M[k], 0.0f) << row.name << ", case " << supportCase;
                ASSERT_EQ(V[k], 0.0f) << row.name << ", case " << supportCase;
            }
        }
    }
    // End moments act on the supports alone when both ends are fixed.
    EffortsInput in;
    in.Case = Support_EE;
    in.L = 500.0;
    in.NB = 10;
    in.EndMoments = true;
    in.M1 = 1e5;
    in.M2 = -3e4;
    const EffortsResult r = Compute_Efforts(in);
    EXPECT_EQ(r.Eff_Mmax, 0.0f);
    EXPECT_EQ(r.Mmax_Sample, 0);
}

TEST(Efforts, NoSpanOrNoElementsGivesZeroArrays)
{
    EffortsInput in;
    in.EndMoments = true;
    in.M1 = 100;
    in.M2 = 200;
    in.F[0] = {true, -10.0, 0.5};
    in.q[0] = {true, -1.0, 0.0, -1.0, 1.0};
    in.CoupleOn = true;
    in.C = 50.0;
    in.xC = 0.5;
    const double spans[] = {0.0, -100.0, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
    for (int supportCase = 1; supportCase <= 4; ++supportCase) {
        in.Case = supportCase;
        in.NB = 10;
        for (double L : spans) {
            in.L = L;
            const EffortsResult r = Compute_Efforts(in);
            ASSERT_EQ(r.Eff_M.size(), 21u);
            ASSERT_EQ(r.Eff_V.size(), 21u);
            EXPECT_EQ(r.Eff_xf[20], static_cast<float>(1.0 - 1e-6));
            for (long k = 0; k <= 20; ++k) {
                ASSERT_EQ(r.Eff_M[k], 0.0f) << "L = " << L;
                ASSERT_EQ(r.Eff_V[k], 0.0f) << "L = " << L;
            }
            EXPECT_EQ(r.Eff_Mmax, 0.0f);
            EXPECT_EQ(r.Mmax_Sample, 0);
            EXPECT_EQ(r.xf_Mmax(), 0.0f);
        }
        in.L = 500.0;
        for (long NB : {0L, -3L}) {
            in.NB = NB;
            const EffortsResult r = Compute_Efforts(in);
            EXPECT_EQ(r.Eff_xf.size(), 1u);
            EXPECT_EQ(r.Eff_M.size(), 1u);
            EXPECT_EQ(r.Eff_V.size(), 1u);
            EXPECT_EQ(r.Eff_Mmax, 0.0f);
            EXPECT_EQ(r.Mmax_Sample, 0);
        }
    }
}

TEST(Efforts, MmaxIsTheSignedLargestMomentFirstMet)
{
    const double L = 1000.0, q = -0.1;
    EffortsInput in;
    in.L = L;
    in.NB = 100;
    in.q[0] = {true, q, 0.0, q, 1.0};

    // Cantilever: at the fixed end, q L^2 / 2 (hogging).
    in.Case = Support_EL;
    EffortsResult r = Compute_Efforts(in);
    EXPECT_EQ(r.Mmax_Sample, 1);
    EXPECT_NEAR(r.Eff_Mmax, q * L * L / 2, 0.2);
    EXPECT_EQ(r.xf_Mmax(), 1e-6f);

    // Fixed at both ends: q L^2 / 12 at an end, not the mid-span value.
    in.Case = Support_EE;
    r = Compute_Efforts(in);
    EXPECT_NEAR(r.Eff_Mmax, q * L * L / 12, 0.1);
    EXPECT_TRUE(r.Mmax_Sample == 1 || r.Mmax_Sample == 200) << r.Mmax_Sample;

    // Simply supported, force at mid-span: the two samples beside it are equal and
    // the first one wins.
    in.Case = Support_AA;
    in.q[0].On = false;
    in.F[0] = {true, -10.0, 0.5};
    r = Compute_Efforts(in);
    EXPECT_EQ(r.Mmax_Sample, 100);
    EXPECT_NEAR(r.Eff_Mmax, 2499.995, 1e-3);

    // Ties and signs, on plain arrays.
    float Mmax = 1.0f;
    EXPECT_EQ(Find_Mmax({0.0f, 3.0f, -5.0f, 5.0f, -5.0f}, 4, Mmax), 2);
    EXPECT_EQ(Mmax, -5.0f);
    EXPECT_EQ(Find_Mmax({0.0f, 0.0f, 0.0f}, 2, Mmax), 0);
    EXPECT_EQ(Mmax, 0.0f);
    EXPECT_EQ(Find_Mmax({0.0f, 1.0f, 2.0f, 9.0f}, 2, Mmax), 2); // only samples 1 to n
    EXPECT_EQ(Mmax, 2.0f);
}

TEST(Efforts, UnknownSupportCaseCountsAsSimplySupported)
{
    EffortsInput in;
    in.L = 800.0;
    in.NB = 8;
    in.F[0] = {true, -100.0, 0.3};
    in.Case = 1;
    const EffortsResult simple = Compute_Efforts(in);
    in.Case = 0;
    const EffortsResult unknown = Compute_Efforts(in);
    EXPECT_EQ(unknown.Eff_M, simple.Eff_M);
    EXPECT_EQ(unknown.Eff_V, simple.Eff_V);
}
