// Direct-data files through Solve_Mcr with both methods. Inputs are either files
// (the seeds and their mutations) or, mostly, beams built from the input's bytes by
// a generator that stays inside the reader's ranges: 50 to 300 elements of 1 to 300
// cm, section properties from the smallest to the largest accepted, springs, supports
// and restraints at heights, moments and loads of every shape.
// Properties, for every file the reader accepts:
//  - each method ends with a status of its own table, a result being a finite
//    mu_cr > 0 with a normalised (or empty) mode;
//  - the methods never contradict each other on stability: K unstable for one is
//    unstable for the other; no buckling up to 1000 for one is no result below 1000
//    for the other; results agree within max(2 tol, 1E-4), unless one carries the
//    warning that its critical factor could not be located within the tolerance;
//  - a result without that warning is a lower bound within the tolerance of the
//    critical factor of the beam's own K and G, judged by a factorisation in long
//    double written apart from the engine's.
#include "FuzzCheck.h"

#include "core/Messages.h"
#include "engine/DirectDataFile.h"
#include "engine/EngineState.h"
#include "engine/ErrCodes.h"
#include "engine/Solve_Mcr.h"
#include "engine/Solve_Mcr_Model.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace Mod_Vorlix;

namespace {

long Reached = 0; // inputs that reached the solver
long Warned = 0;  // results that carried the accuracy warning
long Refused = 0; // generated beams the reader refused
std::string FilePath;

void Report()
{
    std::fprintf(stderr,
                 "solver: %ld inputs reached the solver, %ld results carried the accuracy warning, %ld generated "
                 "beams were refused by the reader\n",
                 Reached, Warned, Refused);
    if (!FilePath.empty())
        ::unlink(FilePath.c_str());
}

double LogUniform(FuzzedDataProvider &in, double lo, double hi)
{
    const double t = in.ConsumeProbability<double>();
    return std::exp(std::log(lo) + t * (std::log(hi) - std::log(lo)));
}

double Uniform(FuzzedDataProvider &in, double lo, double hi) { return lo + in.ConsumeProbability<double>() * (hi - lo); }

// A spring: rigid, none or a stiffness from very soft to very stiff.
double Spring(FuzzedDataProvider &in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return -1.0;
    case 1: return 0.0;
    default: return LogUniform(in, 1E-3, 1E+14);
    }
}

DirectData Generate(FuzzedDataProvider &in)
{
    DirectData d;
    const int nb = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(50, 300) : in.ConsumeIntegralInRange<int>(50, 80);
    d.E = in.ConsumeBool() ? 2100000.0 : Uniform(in, 1000.0, 1E+7);
    d.G = d.E * (in.ConsumeBool() ? 0.3846 : Uniform(in, 0.1, 0.5));

    // stretches of one section each
    const int stretches = in.ConsumeIntegralInRange<int>(1, 4);
    std::vector<VRX_ElementLine> sections;
    for (int s = 0; s < stretches; ++s) {
        VRX_ElementLine e;
        const bool ordinary = in.ConsumeBool();
        switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: e.L = 1.0; break;
        case 1: e.L = 300.0; break;
        default: e.L = Uniform(in, 1.0, 300.0);
        }
        e.Iz = ordinary ? LogUniform(in, 10.0, 1E+5) : LogUniform(in, 1E-4, 1E+10);
        e.It = ordinary ? LogUniform(in, 1.0, 1E+3) : LogUniform(in, 1E-3, 1E+10);
        e.Iw = in.ConsumeBool() ? 0.0 : (ordinary ? LogUniform(in, 1E+2, 1E+8) : LogUniform(in, 1E-2, 1E+15));
        e.Betaz = in.ConsumeIntegralInRange<int>(0, 3) == 0 ? Uniform(in, -150.0, 150.0) : 0.0;
        sections.push_back(e);
    }
    for (int i = 0; i < nb; ++i)
        d.Elements.push_back(sections[static_cast<std::size_t>(i) * sections.size() / nb]);
    // a few element-end releases or connection springs
    for (int k = in.ConsumeIntegralInRange<int>(0, 3); k > 0; --k) {
        VRX_ElementLine &e = d.Elements[in.ConsumeIntegralInRange<int>(0, nb - 1)];
        e.Kt = in.ConsumeBool() ? Spring(in) : -1.0;
        e.Kvp = in.ConsumeBool() ? Spring(in) : -1.0;
        e.Ktp = in.ConsumeBool() ? Spring(in) : -1.0;
    }
    float ltot = 0;
    for (const VRX_ElementLine &e : d.Elements)
        ltot += static_cast<float>(static_cast<float>(e.L));

    // supports
    d.Nodes.assign(static_cast<std::size_t>(nb) + 1, VRX_NodeLine());
    VRX_NodeLine &first = d.Nodes.front(), &last = d.Nodes.back();
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: first.Rv = first.Rt = last.Rv = last.Rt = -1; break;          // fork
    case 1: first.Rv = first.Rt = first.Rvp = first.Rtp = -1; break;      // cantilever
    case 2:                                                               // fixed ends
        first.Rv = first.Rt = first.Rvp = first.Rtp = -1;
        last.Rv = last.Rt = last.Rvp = last.Rtp = -1;
        break;
    default:
        first.Rv = Spring(in), first.Rt = Spring(in), first.Rvp = Spring(in), first.Rtp = Spring(in);
        last.Rv = Spring(in), last.Rt = Spring(in), last.Rvp = Spring(in), last.Rtp = Spring(in);
    }
    // restraints along the span, some at a height
    for (int k = in.ConsumeIntegralInRange<int>(0, 4); k > 0; --k) {
        VRX_NodeLine &n = d.Nodes[in.ConsumeIntegralInRange<int>(0, nb)];
        n.Rv = in.ConsumeBool() ? Spring(in) : n.Rv;
        n.Rt = in.ConsumeBool() ? Spring(in) : n.Rt;
        n.Rvp = in.ConsumeIntegralInRange<int>(0, 3) == 0 ? Spring(in) : n.Rvp;
        n.Rtp = in.ConsumeIntegralInRange<int>(0, 3) == 0 ? Spring(in) : n.Rtp;
        n.z = in.ConsumeBool() ? Uniform(in, -50.0, 50.0) : 0.0;
    }
    if (in.ConsumeIntegralInRange<int>(0, 5) == 0) { // restrained all along at one height
        const double z = Uniform(in, -50.0, 50.0);
        for (int i = 1; i < nb; ++i) {
            d.Nodes[i].Rv = -1;
            d.Nodes[i].z = z;
        }
    }

    // moments
    const double m0 = (in.ConsumeBool() ? 1.0 : -1.0) * LogUniform(in, 1.0, 1E+9);
    const double psi = Uniform(in, -1.0, 1.0);
    const int shape = in.ConsumeIntegralInRange<int>(0, 3);
    double x = 0;
    for (int i = 0; i < nb; ++i) {
        const double l = static_cast<float>(d.Elements[i].L);
        auto at = [&](double s) {
            switch (shape) {
            case 0: return m0;                                         // uniform
            case 1: return m0 * (1.0 + (psi - 1.0) * s / ltot);         // linear
            case 2: return m0 * 4.0 * s * (ltot - s) / (double(ltot) * ltot); // parabolic
            default: return m0 * (1.0 - s / ltot);                      // cantilever-like
            }
        };
        d.Moments.push_back({at(x), at(x + l)});
        x += l;
    }
    if (in.ConsumeIntegralInRange<int>(0, 7) == 0) // a couple: a jump at one node
        d.Moments[in.ConsumeIntegralInRange<int>(0, nb - 1)].M1 *= -1;

    // loads acting at a height
    for (int k = in.ConsumeIntegralInRange<int>(0, 3); k > 0; --k)
        d.PointLoads.push_back({-LogUniform(in, 1.0, 1E+6), Uniform(in, 0.0, ltot), Uniform(in, -50.0, 50.0)});
    for (int k = in.ConsumeIntegralInRange<int>(0, 2); k > 0; --k) {
        const double x1 = Uniform(in, 0.0, 0.9 * ltot);
        const double x2 = Uniform(in, x1 + 0.02 * ltot, ltot);
        d.DistLoads.push_back({-LogUniform(in, 1E-3, 1E+3), x1, -LogUniform(in, 1E-3, 1E+3), x2,
                               Uniform(in, -50.0, 50.0)});
    }
    return d;
}

// Whether K + mu G is positive definite, by an L D L^T factorisation of the band in
// long double of its own.
bool PositiveDefinite(const PackedMatrix &K, const PackedMatrix &G, long double mu)
{
    const int n = K.Order();
    std::vector<int> first(n + 1);
    std::vector<std::vector<long double>> a(n + 1);
    for (int i = 1; i <= n; ++i) {
        first[i] = std::min(K.RowStart(i), G.RowStart(i));
        a[i].resize(static_cast<std::size_t>(i - first[i] + 1));
        for (int j = first[i]; j <= i; ++j)
            a[i][j - first[i]] = static_cast<long double>(K.Get(i, j)) + mu * static_cast<long double>(G.Get(i, j));
    }
    for (int i = 1; i <= n; ++i) {
        auto &ri = a[i];
        for (int j = first[i]; j < i; ++j) {
            long double s = ri[j - first[i]];
            for (int k = std::max(first[i], first[j]); k < j; ++k)
                s -= ri[k - first[i]] * a[j][k - first[j]] * a[k][k - first[k]];
            ri[j - first[i]] = s / a[j][j - first[j]];
        }
        long double dd = ri[i - first[i]];
        for (int k = first[i]; k < i; ++k)
            dd -= ri[k - first[i]] * ri[k - first[i]] * a[k][k - first[k]];
        ri[i - first[i]] = dd;
        if (!(dd > 0))
            return false;
    }
    return true;
}

struct Outcome {
    int status = -1;
    double mu = 0;
    std::string message, warning;
    bool converged = false;
};

Outcome Solve(int method, double tol, long maxit)
{
    Type_SolveOptions o;
    o.Method = method;
    o.Tolerance = tol;
    o.MaxIterations = maxit;
    Type_SolverResult r;
    NullObserver observer;
    Outcome out;
    out.status = Solve_Mcr(FilePath, o, r, observer);
    out.mu = r.mu_cr;
    out.message = Msg_Error;
    out.warning = r.MuWarning;
    out.converged = method == Method_VectorIteration || Msg_Error == Msg_Converged;
    FUZZ_CHECK(out.status == Err_Code, "status %d, Err_Code %d", out.status, Err_Code);
    if (out.status == 0) {
        FUZZ_CHECK(out.mu > 0 && std::isfinite(out.mu), "method %d: status 0 with mu_cr %g", method, out.mu);
        double largest = 0;
        for (std::size_t j = 1; j < r.Mode.size(); ++j) {
            FUZZ_CHECK(std::isfinite(r.Mode[j]), "method %d: a mode component is %g", method, r.Mode[j]);
            largest = std::max(largest, std::fabs(r.Mode[j]));
        }
        FUZZ_CHECK(largest == 1.0 || largest == 0.0, "method %d: mode normalised to %g", method, largest);
    } else {
        FUZZ_CHECK(out.mu == 0, "method %d: status %d with mu_cr %g", method, out.status, out.mu);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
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
    const char *tmp = std::getenv("TMPDIR");
    FilePath = std::string(tmp && *tmp ? tmp : "/tmp") + "/vorlix_fuzz_solver_" + std::to_string(::getpid()) + ".vrx";
    std::atexit(Report);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string text(reinterpret_cast<const char *>(data), size);
    FuzzedDataProvider in(data, size);
    double tol = 1E-4;
    long maxit = 70;
    const bool generated = text.compare(0, 6, "Vorlix") != 0;
    if (generated) {
        const double tolerances[] = {1E-3, 1E-4, 1E-5};
        tol = tolerances[in.ConsumeIntegralInRange<int>(0, 2)];
        maxit = in.ConsumeIntegralInRange<long>(30, 300);
        text = DirectDataText(Generate(in));
    }
    DirectData d;
    int status = 0;
    if (!ReadDirectDataText(text, d, &status)) {
        if (generated && std::getenv("VORLIX_FUZZ_SHOW_REFUSED"))
            std::fprintf(stderr, "refused with status %d\n", status);
        Refused += generated;
        return 0;
    }
    {
        std::ofstream f(FilePath, std::ios::binary | std::ios::trunc);
        f << text;
    }
    ++Reached;
    StopProcess = false;
    const Outcome bis = Solve(Method_Bisection, tol, maxit);
    const Outcome vec = Solve(Method_VectorIteration, tol, maxit);
    FUZZ_CHECK(bis.status == 0 || bis.status == Err_UnstableAtZero || bis.status == Err_NoBuckling ||
                   bis.status == Err_Solving,
               "bisection status %d", bis.status);
    FUZZ_CHECK(vec.status == 0 || vec.status == 1 || (vec.status >= 3 && vec.status <= 7) || vec.status == Err_Solving,
               "vector iteration status %d", vec.status);
    Warned += !bis.warning.empty() + !vec.warning.empty();

    // one verdict on stability
    FUZZ_CHECK((bis.status == Err_UnstableAtZero) == (vec.status == Err_EigenUnstable),
               "K unstable for one method only: bisection %d, vector iteration %d", bis.status, vec.status);
    const double agree = std::max(2 * tol, 1E-4);
    if (bis.status == 0 && vec.status == 0 && bis.warning.empty() && vec.warning.empty() && bis.converged)
        FUZZ_CHECK(std::fabs(bis.mu - vec.mu) <= agree * std::max(bis.mu, vec.mu),
                   "the methods disagree: bisection %.9g, vector iteration %.9g (tol %g)", bis.mu, vec.mu, tol);
    if (bis.status == Err_NoBuckling && vec.status == 0 && vec.warning.empty())
        FUZZ_CHECK(vec.mu >= 1000 * (1 - agree), "no buckling up to 1000, yet the vector iteration gives %.9g", vec.mu);
    if (vec.status == Err_NoBuckling && bis.status == 0 && bis.warning.empty())
        FUZZ_CHECK(false, "no buckling for the vector iteration, yet the bisection gives %.9g", bis.mu);

    // results against the reference
    if ((bis.status == 0 && bis.warning.empty()) || (vec.status == 0 && vec.warning.empty())) {
        const Type_BeamModel beam = Build_BeamModel(d);
        PackedMatrix K, G;
        if (Assemble_Model(beam, Distribute_Loads(beam.L, beam.NB, beam.PointLoads, beam.DistLoads), K, G) !=
            Assembly_Status::Done)
            return 0;
        for (const Outcome *o : {&bis, &vec}) {
            if (o->status != 0 || !o->warning.empty())
                continue;
            FUZZ_CHECK(PositiveDefinite(K, G, o->mu), "%s %.9g lies above the critical factor",
                       o == &bis ? "bisection" : "vector iteration", o->mu);
            if (o->converged)
                FUZZ_CHECK(!PositiveDefinite(K, G, o->mu * (1 + 2 * tol)),
                           "%s %.9g lies more than the tolerance %g below the critical factor",
                           o == &bis ? "bisection" : "vector iteration", o->mu, tol);
        }
    }
    return 0;
}
