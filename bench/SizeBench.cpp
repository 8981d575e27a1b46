// The cost of a whole solve against the size of the beam: the benchmark beam of
// tools/BenchBeam.h at 50, 100, 200 and 300 elements (what a file may describe) and at
// 1000 and 3000, beyond it, solved from data already read (Solve_Mcr_Data): with the
// band storage every figure should grow linearly with the number of elements.
// Counters: mu_cr and the solver's trials (progress reports, the end's included).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchBeam.h"
#include "engine/EngineState.h"
#include "engine/Solve_Mcr.h"

namespace {

using namespace Mod_Vorlix;

class CountingObserver final : public EngineObserver {
public:
    void ShowComment(const std::string &) override {}
    void ShowIteration(long, double) override { ++reports; }
    long reports = 0;
};

void Run(benchmark::State &state, int method, bool batch)
{
    const DirectData data = BenchBeam::Data(static_cast<int>(state.range(0)));
    Type_SolveOptions o = batch ? Batch_SolveOptions() : Type_SolveOptions();
    if (!batch) {
        o.Tolerance = 1E-4;
        o.MaxIterations = 70;
    }
    o.Method = method;
    StopProcess = false;
    Type_SolverResult r;
    CountingObserver seen;
    long solves = 0;
    for (auto _ : state) {
        Solve_Mcr_Data(data, o, r, seen);
        ++solves;
        benchmark::ClobberMemory();
    }
    if (Err_Code != 0) {
        state.SkipWithError(("solve failed: " + Msg_Error).c_str());
        return;
    }
    state.counters["mu_cr"] = r.mu_cr;
    state.counters["reports"] = static_cast<double>(seen.reports) / static_cast<double>(solves);
}

void BM_SolveSize_WithMode(benchmark::State &state) { Run(state, Method_Bisection, false); }
BENCHMARK(BM_SolveSize_WithMode)->Arg(50)->Arg(100)->Arg(200)->Arg(300)->Arg(1000)->Arg(3000)
    ->Unit(benchmark::kMillisecond);

void BM_SolveSize_Batch(benchmark::State &state) { Run(state, Method_Bisection, true); }
BENCHMARK(BM_SolveSize_Batch)->Arg(50)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
