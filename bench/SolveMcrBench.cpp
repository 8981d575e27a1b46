// A whole computation, file to mode, on the largest beam a file may describe: 300
// elements of 10 cm on fork supports, the bottom flange held laterally at every node
// (a continuous restraint at z = -15 cm), and three loads: a uniform load and a point
// load on the top flange and a point load at the shear centre, with the moments they
// cause on the simple span.
//
// Figures: the time per solve (with the mode, as the main window solves, and without,
// as a batch run does; and by the vector iteration) and, from a child process that solves once, its peak resident
// memory ("peak_rss_MB") and how much of it the solve added ("solve_rss_MB").
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/DirectDataFile.h"
#include "engine/EngineState.h"
#include "engine/Solve_Mcr.h"

namespace {

using namespace Mod_Vorlix;

const int NbElements = 300;
const double ElemLength = 10.0, Span = NbElements * ElemLength;
const double Q = -0.5, F1 = -1000.0, X1 = 1000.0, F2 = -500.0, X2 = 2000.0;

// Bending moment of the simple span under the three loads (sagging positive).
double Moment(double x)
{
    double m = -Q * x * (Span - x) / 2.0;
    for (auto [f, a] : {std::pair<double, double>{F1, X1}, {F2, X2}})
        m += -f * (x <= a ? x * (Span - a) : a * (Span - x)) / Span;
    return m;
}

// The file, written once and removed at exit.
class BenchFile {
public:
    BenchFile()
    {
        path_ = (std::filesystem::temp_directory_path() / ("vorlix_solve_bench_" + std::to_string(::getpid()) + ".vrx"))
                    .string();
        DirectData d;
        d.E = 2100000.0;
        d.G = 807690.0;
        for (int e = 1; e <= NbElements; ++e) {
            VRX_ElementLine el;
            el.L = ElemLength;
            el.Iz = 603.78;
            el.It = 20.28;
            el.Iw = 126332.0;
            d.Elements.push_back(el);
            d.Moments.push_back({Moment((e - 1) * ElemLength), Moment(e * ElemLength)});
        }
        for (int i = 1; i <= NbElements + 1; ++i) {
            VRX_NodeLine n;
            n.Rv = -1;
            n.z = -15.0;
            if (i == 1 || i == NbElements + 1) n.Rt = -1;
            d.Nodes.push_back(n);
        }
        d.DistLoads.push_back({Q, 0.0, Q, Span, 15.0});
        d.PointLoads.push_back({F1, X1, 15.0});
        d.PointLoads.push_back({F2, X2, 0.0});
        ok_ = WriteDirectData(path_, d, &error_);
    }
    ~BenchFile()
    {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    const std::string &Path() const { return path_; }
    bool Ok() const { return ok_; }
    const std::string &Error() const { return error_; }

private:
    std::string path_, error_;
    bool ok_ = false;
};

const BenchFile &File()
{
    static const BenchFile file;
    return file;
}

Type_SolveOptions Interactive()
{
    Type_SolveOptions o;
    o.Method = Method_Bisection;
    o.Tolerance = 1E-4;
    o.MaxIterations = 70;
    return o;
}

void Run(benchmark::State &state, const Type_SolveOptions &options)
{
    if (!File().Ok()) {
        state.SkipWithError(File().Error().c_str());
        return;
    }
    NullObserver quiet;
    StopProcess = false;
    Type_SolverResult r;
    for (auto _ : state) {
        Solve_Mcr(File().Path(), options, r, quiet);
        benchmark::ClobberMemory(); // the result is written through a reference
    }
    if (Err_Code != 0) {
        state.SkipWithError(("solve failed: " + Msg_Error).c_str());
        return;
    }
    state.counters["mu_cr"] = r.mu_cr;
}

// One solve in a child process: its peak resident set, and the growth of that peak
// during the solve. Registered first, so that the child starts before any solve of
// this process has taken the matrices' storage (which later solves keep).
void BM_SolveMcr_PeakMemory(benchmark::State &state)
{
    if (!File().Ok()) {
        state.SkipWithError(File().Error().c_str());
        return;
    }
    long peakKb = 0, addedKb = 0;
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("pipe failed");
            return;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            rusage before{}, after{};
            getrusage(RUSAGE_SELF, &before);
            NullObserver quiet;
            Type_SolverResult r;
            const int status = Solve_Mcr(File().Path(), Interactive(), r, quiet);
            getrusage(RUSAGE_SELF, &after);
            const long out[3] = {status, after.ru_maxrss, after.ru_maxrss - before.ru_maxrss};
            const ssize_t written = write(fds[1], out, sizeof out);
            _exit(written == static_cast<ssize_t>(sizeof out) ? 0 : 1);
        }
        close(fds[1]);
        long in[3] = {-1, 0, 0};
        const ssize_t got = pid > 0 ? read(fds[0], in, sizeof in) : -1;
        close(fds[0]);
        if (pid > 0) waitpid(pid, nullptr, 0);
        if (got != static_cast<ssize_t>(sizeof in) || in[0] != 0) {
            state.SkipWithError("the solve in the child process failed");
            return;
        }
        peakKb = std::max(peakKb, in[1]);
        addedKb = std::max(addedKb, in[2]);
    }
    state.counters["peak_rss_MB"] = peakKb / 1024.0;
    state.counters["solve_rss_MB"] = addedKb / 1024.0;
}
BENCHMARK(BM_SolveMcr_PeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SolveMcr_WithMode(benchmark::State &state) { Run(state, Interactive()); }
BENCHMARK(BM_SolveMcr_WithMode)->Unit(benchmark::kMillisecond);

void BM_SolveMcr_Batch(benchmark::State &state) { Run(state, Batch_SolveOptions()); }
BENCHMARK(BM_SolveMcr_Batch)->Unit(benchmark::kMillisecond);

// The same computation by the vector iteration (method 1), with its refined mode.
void BM_SolveMcr_VectorIteration(benchmark::State &state)
{
    Type_SolveOptions o = Interactive();
    o.Method = Method_VectorIteration;
    Run(state, o);
}
BENCHMARK(BM_SolveMcr_VectorIteration)->Unit(benchmark::kMillisecond);

} // namespace
