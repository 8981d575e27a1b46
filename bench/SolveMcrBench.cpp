// A whole computation, file to mode, on the benchmark beam (tools/BenchBeam.h) of
// 300 elements, the most a file may describe.
//
// Figures: the time per solve (with the mode, as the main window solves; without, as
// a batch run does; and by the vector iteration) and the peak resident memory of a
// process that solves the beam once, at 50 and at 300 elements (tools/solve_once.cpp,
// started afresh for each figure).
//
// Targets on an 8-core machine: with the mode at most 1.0 ms and at most 0.7 times
// the revision 68d079d in the same bench/compare.sh run, by the vector iteration at most
// 2 ms; the 300-element process peaks within 2 MB of the 50-element one.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "BenchBeam.h"
#include "engine/EngineState.h"
#include "engine/Solve_Mcr.h"

extern char **environ;

namespace {

using namespace Mod_Vorlix;

// The beam of nb elements in a file, written once and removed at exit.
class BenchFile {
public:
    explicit BenchFile(int nb)
    {
        path_ = (std::filesystem::temp_directory_path()
                 / ("vorlix_solve_bench_" + std::to_string(::getpid()) + "_" + std::to_string(nb) + ".vrx"))
                    .string();
        ok_ = BenchBeam::Write(nb, path_, &error_);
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

const BenchFile &File(int nb)
{
    static std::map<int, BenchFile> files;
    auto it = files.find(nb);
    if (it == files.end()) it = files.emplace(nb, nb).first;
    return it->second;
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
    const BenchFile &file = File(static_cast<int>(state.range(0)));
    if (!file.Ok()) {
        state.SkipWithError(file.Error().c_str());
        return;
    }
    NullObserver quiet;
    StopProcess = false;
    Type_SolverResult r;
    for (auto _ : state) {
        Solve_Mcr(file.Path(), options, r, quiet);
        benchmark::ClobberMemory(); // the result is written through a reference
    }
    if (Err_Code != 0) {
        state.SkipWithError(("solve failed: " + Msg_Error).c_str());
        return;
    }
    state.counters["mu_cr"] = r.mu_cr;
}

void BM_SolveMcr_WithMode(benchmark::State &state) { Run(state, Interactive()); }
BENCHMARK(BM_SolveMcr_WithMode)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_SolveMcr_Batch(benchmark::State &state) { Run(state, Batch_SolveOptions()); }
BENCHMARK(BM_SolveMcr_Batch)->Arg(300)->Unit(benchmark::kMillisecond);

// The same computation by the vector iteration (method 1), with its refined mode.
void BM_SolveMcr_VectorIteration(benchmark::State &state)
{
    Type_SolveOptions o = Interactive();
    o.Method = Method_VectorIteration;
    Run(state, o);
}
BENCHMARK(BM_SolveMcr_VectorIteration)->Arg(300)->Unit(benchmark::kMillisecond);

// Peak resident memory (kB) of a fresh process that solves the file once, or -1.
long SolveOncePeakKb(const std::string &path)
{
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string tool = VORLIX_SOLVE_ONCE;
    char *argv[] = {const_cast<char *>(tool.c_str()), const_cast<char *>(path.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buffer[256];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(got));
    close(fds[0]);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    int code = -1;
    double mu = 0;
    long kb = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || std::sscanf(out.c_str(), "%d %lf %ld", &code, &mu, &kb) != 3)
        return -1;
    return kb;
}

// One solve per process, at 50 and at 300 elements: the peak resident set of each
// (the smallest of the runs) and their difference.
void BM_SolveOnce_PeakMemory(benchmark::State &state)
{
    long peak50 = -1, peak300 = -1;
    for (auto _ : state) {
        const long a = SolveOncePeakKb(File(50).Path()), b = SolveOncePeakKb(File(300).Path());
        if (a < 0 || b < 0) {
            state.SkipWithError("the solve in a child process failed");
            return;
        }
        peak50 = peak50 < 0 ? a : std::min(peak50, a);
        peak300 = peak300 < 0 ? b : std::min(peak300, b);
    }
    state.counters["peak50_MB"] = peak50 / 1024.0;
    state.counters["peak300_MB"] = peak300 / 1024.0;
    state.counters["diff_MB"] = (peak300 - peak50) / 1024.0;
}
BENCHMARK(BM_SolveOnce_PeakMemory)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
