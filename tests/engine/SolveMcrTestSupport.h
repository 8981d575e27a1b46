// Test support for whole computations: beams described as direct-data files written
// to a temporary folder, a recording observer, and the closed-form references.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/DirectDataFile.h"
#include "support/VrxFixture.h"
#include "engine/EngineState.h"
#include "engine/Solve_Mcr.h"
#include "core/Messages.h"

namespace SolveMcrTest {

using namespace Mod_Vorlix;

const double Pi = std::acos(-1.0);

// A value as the engine holds it after reading: single precision.
inline double Single(double x) { return static_cast<double>(static_cast<float>(x)); }

// The section and material of the tests: an IPE 300 like section, daN and cm.
struct Section {
    double E = 2100000.0, G = 807690.0;
    double Iz = 603.78, It = 20.28, Iw = 126332.0, Betaz = 0.0;
};

// Closed forms, from the section as the engine holds it.
struct Closed {
    double E, G, Iz, It, Iw;
    explicit Closed(const Section &s)
        : E(s.E), G(s.G), Iz(Single(s.Iz)), It(Single(s.It)), Iw(Single(s.Iw))
    {
    }
    // Euler load of lateral bending over the length l.
    double Pz(double l) const { return Pi * Pi * E * Iz / (l * l); }
    // Uniform moment, fork supports (or effective length l for v and warping alike).
    double Mcr0(double l) const
    {
        return Pi / l * std::sqrt(E * Iz * G * It) * std::sqrt(1.0 + Pi * Pi * E * Iw / (G * It * l * l));
    }
    // Monosymmetric section under a uniform moment M of sign s (+1 sagging, top in
    // compression), fork supports: the magnitude of Mcr.
    double McrMono(double l, double betaz, double s) const
    {
        return Pz(l) * (-s * betaz + std::sqrt(betaz * betaz + Iw / Iz + G * It * l * l / (Pi * Pi * E * Iz)));
    }
    // Uniform moment compressing the top, lateral displacement held continuously at
    // the distance a below the shear centre (restrained axis), fork ends.
    double McrRestrainedAxis(double l, double a) const
    {
        return (G * It + Pi * Pi * (E * Iw + a * a * E * Iz) / (l * l)) / (2.0 * a);
    }
    // Three-factor formula for a load at the height zg above the shear centre.
    double McrThreeFactor(double l, double c1, double c2, double zg) const
    {
        const double k = c2 * zg;
        return c1 * Pz(l) * (std::sqrt(Iw / Iz + G * It / Pz(l) + k * k) - k);
    }
};

// J_nu(x) from its power series (x of order 1 to 5).
inline double BesselJ(double nu, double x)
{
    double sum = 0.0;
    for (int m = 0; m < 60; ++m)
        sum += std::pow(-1.0, m) / (std::tgamma(m + 1.0) * std::tgamma(m + nu + 1.0)) * std::pow(x / 2.0, 2.0 * m + nu);
    return sum;
}

// The cantilever with a tip load at the shear centre and no warping stiffness buckles
// at P = gamma sqrt(E Iz G It) / L^2 with J_{-1/4}(gamma / 2) = 0 (first root).
inline double CantileverGamma()
{
    double lo = 1.5, hi = 2.5; // J_{-1/4} changes sign once in between
    const double flo = BesselJ(-0.25, lo);
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2.0;
        if ((BesselJ(-0.25, mid) > 0) == (flo > 0)) lo = mid;
        else hi = mid;
    }
    return lo + hi;
}

// A beam of nb equal elements of length l, fork supports (v and theta rigid at both
// ends), the in-plane moment M(x) taken at the element ends, no loads.
inline DirectData ForkBeam(int nb, double l, const Section &s, const std::function<double(double)> &M)
{
    DirectData d;
    d.E = s.E;
    d.G = s.G;
    for (int e = 1; e <= nb; ++e) {
        VRX_ElementLine el;
        el.L = l;
        el.Iz = s.Iz;
        el.It = s.It;
        el.Iw = s.Iw;
        el.Betaz = s.Betaz;
        d.Elements.push_back(el);
        d.Moments.push_back({M((e - 1) * l), M(e * l)});
    }
    for (int i = 1; i <= nb + 1; ++i) {
        VRX_NodeLine n;
        if (i == 1 || i == nb + 1) n.Rv = n.Rt = -1;
        d.Nodes.push_back(n);
    }
    return d;
}

// The verification beam: 1000 cm in 100 elements of 10 cm, fork supports, and the
// beams built on it. Moments in daN.cm, positive sagging (top compressed).
namespace Verification {

const double Span = 1000.0;
const int NB = 100;
const double Le = Span / NB;

inline double Uniform(double) { return 100000.0; }

// The beam under a uniform moment, with every DOF of both end nodes held.
inline DirectData FixedEnds(const Section &s = Section())
{
    DirectData d = ForkBeam(NB, Le, s, Uniform);
    for (VRX_NodeLine *n : {&d.Nodes.front(), &d.Nodes.back()}) n->Rv = n->Rt = n->Rvp = n->Rtp = -1;
    return d;
}

// The beam under a uniform moment, v and theta also held at midspan (node 51).
inline DirectData MidspanRestraint(const Section &s = Section())
{
    DirectData d = ForkBeam(NB, Le, s, Uniform);
    d.Nodes[50].Rv = d.Nodes[50].Rt = -1;
    return d;
}

// The beam under a uniform moment, v held at every interior node at the height z.
inline DirectData RestrainedAxis(double z, const Section &s = Section())
{
    DirectData d = ForkBeam(NB, Le, s, Uniform);
    for (int i = 2; i <= NB; ++i) {
        d.Nodes[i - 1].Rv = -1;
        d.Nodes[i - 1].z = z;
    }
    return d;
}

// A uniform load of -1 daN/cm over the span at the height z, with its moments.
inline DirectData UniformLoad(double z, const Section &s = Section())
{
    DirectData d = ForkBeam(NB, Le, s, [](double x) { return 0.5 * x * (Span - x); });
    d.DistLoads.push_back({-1.0, 0.0, -1.0, Span, z});
    return d;
}

// A point load of -1000 daN at midspan at the height z, with its moments.
inline DirectData MidspanPointLoad(double z, const Section &s = Section())
{
    DirectData d = ForkBeam(NB, Le, s, [](double x) { return 500.0 * std::min(x, Span - x); });
    d.PointLoads.push_back({-1000.0, Span / 2, z});
    return d;
}

// The moment falling linearly from M0 at end 1 to psi M0 at end 2.
inline DirectData LinearMoment(double M0, double psi, const Section &s = Section())
{
    return ForkBeam(NB, Le, s, [=](double x) { return M0 * (1.0 + (psi - 1.0) * x / Span); });
}

} // namespace Verification

// The section of the cantilever: a narrow rectangle with no warping stiffness.
inline Section NarrowRectangle()
{
    Section s;
    s.Iz = 13.33;
    s.It = 50.0;
    s.Iw = 0.0;
    return s;
}

// A cantilever of that section, nb elements over span, with the load P (daN) down
// at its free tip, at the shear centre. Built in at node 1 in v, theta and v';
// theta' is left free (with Iw = 0 holding it would be a spurious restraint).
inline DirectData TipLoadCantilever(int nb, double span, double P)
{
    DirectData d = ForkBeam(nb, span / nb, NarrowRectangle(), [&](double x) { return -P * (span - x); });
    for (VRX_NodeLine &n : d.Nodes) n = VRX_NodeLine();
    d.Nodes[0].Rv = d.Nodes[0].Rt = d.Nodes[0].Rvp = -1;
    d.PointLoads.push_back({-P, span, 0.0});
    return d;
}

// Records the progress of a computation; optionally asks for a stop once the solver
// has reported stopAfter iterations.
class Recorder : public EngineObserver {
public:
    std::vector<std::string> comments;
    std::vector<double> values;
    long stopAfter = -1;
    void ShowComment(const std::string &text) override { comments.push_back(text); }
    void ShowIteration(long, double value) override
    {
        values.push_back(value);
        if (stopAfter >= 0 && static_cast<long>(values.size()) > stopAfter) StopProcess = true;
    }
};

// A temporary folder, direct-data files written into it, and the messages set to
// texts of their own.
class SolveMcrFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Msg_ReadingData = "reading";
        Msg_Assembling = "assembling";
        Msg_Solving = "solving";
        Msg_ComputingMode = "computing mode";
        Msg_DataFileError = "data file error";
        Msg_UnstableAtZero = "unstable at zero";
        Msg_NoBuckling = "no buckling";
        Msg_Converged = "converged";
        Msg_MaxIterations = "iteration limit";
        Msg_Stopped = "stopped";
        Msg_StoppedNoValue = "no safe value";
        StopProcess = false;
        static std::atomic<int> counter{0};
        dir = std::filesystem::path(::testing::TempDir()) /
              ("vorlix_solve_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        StopProcess = false;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::string Write(const DirectData &d, const std::string &name = "beam.vrx")
    {
        const std::string path = (dir / name).string();
        std::string error;
        EXPECT_TRUE(TestSupport::WriteVrx(path, d, &error)) << error;
        return path;
    }

    // Writes and solves by bisection; checks that the status also reached Err_Code.
    int Solve(const DirectData &d, Type_SolverResult &r, Type_SolveOptions o = Type_SolveOptions())
    {
        const int status = Solve_Mcr(Write(d), o, r, observer);
        EXPECT_EQ(Err_Code, status);
        return status;
    }

    std::filesystem::path dir;
    Recorder observer;
};

// The bisection returns the last load factor found stable: a lower bound within the
// tolerance of the model's critical factor, which lies above the closed form's by the
// mesh's discretisation error (a few 1E-8 on these beams, far below the tolerance).
// -1E-6 <= (exact - computed)/exact <= 2 tol.
inline void ExpectLowerBound(double computed, double exact, double tol = 1E-4)
{
    const double rel = (exact - computed) / exact;
    EXPECT_GE(rel, -1E-6) << "computed " << computed << ", exact " << exact;
    EXPECT_LE(rel, 2 * tol) << "computed " << computed << ", exact " << exact;
}

// The mode's largest component has magnitude exactly 1 and no component exceeds it.
inline void ExpectNormalised(const Type_NodeMode &mode)
{
    double largest = 0.0;
    for (std::size_t j = 1; j < mode.size(); ++j) largest = std::max(largest, std::fabs(mode[j]));
    EXPECT_EQ(largest, 1.0);
}

} // namespace SolveMcrTest
