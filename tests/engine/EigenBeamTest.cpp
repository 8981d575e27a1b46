// The vector-iteration solver on whole beams assembled from the element matrices,
// against closed-form critical moments and against the bisection on the same K and G.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "BeamModelSupport.h"
#include "engine/EngineState.h"
#include "engine/Mod_Eigen_Vector.h"
#include "engine/Mod_StabMat.h"
#include "core/Messages.h"

using namespace BeamModelSupport;
using Mod_Eigen::EigenResult;

namespace {

const double Pi = std::acos(-1.0);
// The options' default tolerance and iteration limit.
const double Tol = 1E-4;
const long MaxIt = 70;

class EigenBeamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Mod_Vorlix::StopProcess = false;
        Mod_Vorlix::Err_Code = 1;
        Mod_Vorlix::Msg_Error = "";
    }
    EigenResult Solve(Beam b, double tol = Tol, long maxit = MaxIt)
    {
        NullObserver none;
        return Mod_Eigen::EIGEN(b.K, b.G, b.n, tol, maxit, none);
    }
};

std::function<NodeFix(int)> Fixed(bool v, bool t, bool vp, bool tp, std::function<bool(int)> where)
{
    return [=](int node) {
        const bool on = where(node);
        return NodeFix{on && v, on && t, on && vp, on && tp};
    };
}

} // namespace

TEST_F(EigenBeamTest, CriticalMomentsMatchClosedFormsAndTheBisection)
{
    Section ipe;
    const double span = 1000.0, EIz = ipe.E * ipe.Iz, GIt = ipe.G * ipe.It, EIw = ipe.E * ipe.Iw;
    // uniform moment, fork supports, effective length Lk
    auto classical = [&](double Lk) { return Pi / Lk * std::sqrt(EIz * GIt * (1 + Pi * Pi * EIw / (GIt * Lk * Lk))); };
    // monosymmetric section under uniform sagging moment
    auto monosym = [&](double bz) {
        const double Pz = Pi * Pi * EIz / (span * span);
        return Pz * (-bz + std::sqrt(bz * bz + ipe.Iw / ipe.Iz + GIt * span * span / (Pi * Pi * EIz)));
    };
    // narrow rectangle (Iw = 0) cantilever of 500 cm with a tip load P at the shear
    // centre: Pcr = 4.0126 sqrt(EIz GIt)/L^2; the moment lines are those of P = 100.
    Section rect;
    rect.Iz = 13.3333, rect.It = 50, rect.Iw = 0;
    const double tipLoad = 4.0126 * std::sqrt(rect.E * rect.Iz * rect.G * rect.It) / (500.0 * 500.0);

    struct Case {
        const char *name;
        int nb;
        double span, betaz;
        bool rectangle;
        std::function<double(double)> M;
        std::function<NodeFix(int)> fix;
        double expected; // mu_cr
    };
    auto uniform = [](double m) { return [m](double) { return m; }; };
    auto ends = [](int nb) { return [nb](int node) { return node == 1 || node == nb + 1; }; };
    auto root = [](int node) { return node == 1; };
    const Case cases[] = {
        {"fork ends", 50, span, 0.0, false, uniform(1E5), ForkEnds(50), classical(span) / 1E5},
        {"fork ends, 300 elements", 300, span, 0.0, false, uniform(1E5), ForkEnds(300), classical(span) / 1E5},
        {"fully fixed ends", 50, span, 0.0, false, uniform(1E5), Fixed(true, true, true, true, ends(50)),
         classical(span / 2) / 1E5},
        {"heavier top flange", 50, span, -5.0, false, uniform(1E5), ForkEnds(50), monosym(-5.0) / 1E5},
        {"heavier bottom flange", 50, span, 5.0, false, uniform(1E5), ForkEnds(50), monosym(5.0) / 1E5},
        {"reversed moment", 50, span, 5.0, false, uniform(-1E5), ForkEnds(50), monosym(-5.0) / 1E5},
        // the reversed loading buckles at 3.6: the dominant eigenvalue is negative
        {"strongly monosymmetric", 100, span, -11.5, false, uniform(1E5), ForkEnds(100), monosym(-11.5) / 1E5},
        {"cantilever, free tip", 50, 500.0, 0.0, true, [](double x) { return -100 * (500 - x); },
         Fixed(true, true, true, false, root), tipLoad / 100},
        {"cantilever, free tip, 300 elements", 300, 500.0, 0.0, true, [](double x) { return -100 * (500 - x); },
         Fixed(true, true, true, false, root), tipLoad / 100},
    };
    for (const Case &c : cases) {
        Section s = c.rectangle ? rect : ipe;
        s.Betaz = c.betaz;
        const Beam b = BuildBeam(c.nb, c.span, s, c.M, c.fix);
        NullObserver none;
        const Mod_StabMat::DichotomyResult bisection = Mod_StabMat::Dichotomy(b.K, b.G, b.n, 1E-8, 200, none, false);
        const EigenResult r = Solve(b);
        ASSERT_EQ(r.Status, 0) << c.name << ": " << r.Message;
        EXPECT_EQ(Mod_Vorlix::Err_Code, 1) << c.name; // the solver leaves the shared channel alone
        EXPECT_NEAR(r.MuCr, c.expected, 1E-3 * c.expected) << c.name;
        EXPECT_NEAR(r.MuCr, bisection.MuCr, 1E-3 * bisection.MuCr) << c.name;
    }
}

TEST_F(EigenBeamTest, ModeOfTheForkSupportedBeamIsAHalfSine)
{
    const int nb = 50;
    const Beam b = BuildBeam(nb, 1000.0, Section{}, [](double) { return 1E5; }, ForkEnds(nb));
    // converged closely, so that the shape and not the tolerance is checked
    const EigenResult r = Solve(b, 1E-8, 200);
    ASSERT_EQ(r.Status, 0);
    // v and theta both follow sin(pi x/L), each scaled by its own amplitude
    for (int dof : {1, 2}) {
        const double mid = r.Mode[4 * (nb / 2) + dof];
        ASSERT_NE(mid, 0.0);
        for (int i = 1; i <= nb + 1; ++i)
            EXPECT_NEAR(r.Mode[4 * (i - 1) + dof] / mid, std::sin(Pi * (i - 1) / nb), 1E-4) << dof << " " << i;
    }
}

// Stiffnesses that are not positive definite: indefinite (a negative spring far
// stronger than the beam) or singular with a zero pivot (a beam without lateral
// bending stiffness, held laterally only at its ends). None of them may come back as
// a load factor. (A mechanism whose last pivot is only the round-off of a zero is
// refused before the solver, from the beam's restraints: SolveMcrStatusTest.)
TEST_F(EigenBeamTest, StiffnessThatIsNotPositiveDefiniteIsUnstable)
{
    Section ipe, noBending;
    noBending.Iz = 0.0;
    auto M = [](double) { return 1E5; };
    struct Case {
        const char *name;
        int nb;
        Section section;
        double midSpring; // added to v of the middle node
    };
    const Case cases[] = {
        {"negative spring", 50, ipe, -1E6},
        {"negative spring, 300 elements", 300, ipe, -1E6},
        {"no lateral bending stiffness", 50, noBending, 0.0},
        {"no lateral bending stiffness, 300 elements", 300, noBending, 0.0},
    };
    for (const Case &c : cases) {
        Beam b = BuildBeam(c.nb, 1000.0, c.section, M, ForkEnds(c.nb));
        const int mid = 4 * (c.nb / 2) + 1;
        if (c.midSpring != 0.0) b.K.At(mid, mid) += c.midSpring;
        const EigenResult r = Solve(b);
        EXPECT_EQ(r.Status, 5) << c.name;
        EXPECT_EQ(r.Message, Mod_Vorlix::Txt_EigenUnstable) << c.name;
        EXPECT_EQ(Mod_Vorlix::Msg_Error, "") << c.name;
        EXPECT_EQ(r.MuCr, 0.0) << c.name;
    }
}
