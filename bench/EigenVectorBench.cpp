// Cost of the vector-iteration solver on a fork-supported beam in uniform moment
// and on a cantilever with a free tip under a tip load (more iterations, and a
// shifted second trial with the I-section). The loops start at each row's first
// non-zero term, so the figures should grow linearly with the number of elements.
#include <benchmark/benchmark.h>

#include "engine/ElementMatrices.h"
#include "engine/EngineState.h"
#include "engine/Mod_Eigen_Vector.h"

namespace {

struct Model {
    Mod_Vorlix::PackedMatrix K, G;
};

// A beam of nb elements over span with the moment M(x) = m0 + m1 x, rigid v and
// theta at the ends (fork) or everything but theta' rigid at node 1 (cantilever).
Model Beam(int nb, double span, double m0, double m1, bool cantilever)
{
    const double L = span / nb;
    Model m{Mod_Vorlix::PackedMatrix(4 * (nb + 1)), Mod_Vorlix::PackedMatrix(4 * (nb + 1))};
    for (int e = 1; e <= nb; ++e) {
        Mod_Vorlix::ElemMatrix ke, kg;
        Mod_Vorlix::Elem_Stiffness(2.1E6, 807690, L, 603.78, 20.28, 126332, Mod_Vorlix::RigidSprings(), ke);
        Mod_Vorlix::Assemble_Packed(e, ke, m.K);
        Mod_Vorlix::Elem_GeomStiffness(L, 0.0, 0.0, m0 + m1 * (e - 1) * L, m0 + m1 * e * L, {}, {}, kg);
        Mod_Vorlix::Assemble_Packed(e, kg, m.G);
    }
    auto fix = [&m](int node, int dof) { m.K.At(4 * (node - 1) + dof, 4 * (node - 1) + dof) += Mod_Vorlix::Rigid_Spring; };
    if (cantilever) {
        for (int d : {1, 2, 3}) fix(1, d);
    } else {
        for (int node : {1, nb + 1})
            for (int d : {1, 2}) fix(node, d);
    }
    return m;
}

void Run(benchmark::State &state, const Model &m)
{
    NullObserver quiet;
    long iterations = 0;
    for (auto _ : state) {
        state.PauseTiming(); // the solver consumes K and G: copies are not its cost
        Mod_Vorlix::PackedMatrix K = m.K, G = m.G;
        state.ResumeTiming();
        auto r = Mod_Eigen::EIGEN(K, G, K.Order(), 1E-4, 70, quiet);
        benchmark::DoNotOptimize(r.MuCr);
        iterations = r.Iterations;
    }
    state.counters["iterations"] = static_cast<double>(iterations);
}

void BM_EigenFork(benchmark::State &state)
{
    Run(state, Beam(static_cast<int>(state.range(0)), 1000.0, 1E5, 0.0, false));
}
BENCHMARK(BM_EigenFork)->Arg(50)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_EigenCantilever(benchmark::State &state)
{
    Run(state, Beam(static_cast<int>(state.range(0)), 500.0, -5E4, 100.0, true));
}
BENCHMARK(BM_EigenCantilever)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
