// Cost of the bisection and of its parts on a fork-supported beam in uniform
// moment. With the band-aware loops every figure should grow linearly with the
// number of elements.
#include <benchmark/benchmark.h>

#include "engine/ElementMatrices.h"
#include "engine/EngineState.h"
#include "engine/Mod_Eigen_Choleski.h"
#include "engine/Mod_StabMat.h"

namespace {

struct Model {
    Mod_Vorlix::PackedMatrix K, G;
};

// Builds a beam of nb equal elements over a span of 1000 with four degrees of freedom per node, so
// for nb = 50 each element is 20 long and both matrices have order 4 * 51 = 204.
Model ForkBeam(int nb)
{
    const double L = 1000.0 / nb;
    Model m{Mod_Vorlix::PackedMatrix(4 * (nb + 1)), Mod_Vorlix::PackedMatrix(4 * (nb + 1))};
    for (int e = 1; e <= nb; ++e) {
        Mod_Vorlix::ElemMatrix ke, kg;
        Mod_Vorlix::Elem_Stiffness(2.1E6, 807690, L, 603.78, 20.28, 126332, Mod_Vorlix::RigidSprings(), ke);
        Mod_Vorlix::Assemble_Packed(e, ke, m.K);
        // Equal end moments of 1E5 on every element give the uniform moment along the whole beam.
        Mod_Vorlix::Elem_GeomStiffness(L, 0.0, 0.0, 1E5, 1E5, {}, {}, kg);
        Mod_Vorlix::Assemble_Packed(e, kg, m.G);
    }
    // Springs on the first two degrees of freedom of the end nodes hold both ends; for nb = 50
    // these are rows 1, 2, 201 and 202.
    for (int node : {1, nb + 1})
        for (int d : {1, 2}) m.K.At(4 * (node - 1) + d, 4 * (node - 1) + d) += Mod_Vorlix::Rigid_Spring;
    return m;
}

void BM_Dichotomy(benchmark::State &state)
{
    // The model is built once, outside the loop, so only the solve is timed.
    const Model m = ForkBeam(static_cast<int>(state.range(0)));
    NullObserver quiet;
    for (auto _ : state) {
        auto r = Mod_StabMat::Dichotomy(m.K, m.G, m.K.Order(), 1E-4, 50, quiet);
        benchmark::DoNotOptimize(r.MuCr);
    }
}
BENCHMARK(BM_Dichotomy)->Arg(50)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_OneTrial(benchmark::State &state)
{
    const Model m = ForkBeam(static_cast<int>(state.range(0)));
    Mod_StabMat::ProfileMatrix P;
    for (auto _ : state) {
        // One trial at the factor 4.0: the stability matrix is built, then factored.
        Mod_StabMat::Build_StabMat(m.K, m.G, 4.0, P);
        benchmark::DoNotOptimize(Mod_StabMat::Factor_Sky(P).State);
    }
}
BENCHMARK(BM_OneTrial)->Arg(50)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

void BM_PackedCholeski(benchmark::State &state)
{
    const Model m = ForkBeam(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming(); // the copy of the matrix is not the factorisation
        // Each run factors a fresh copy, so it starts again from the assembled matrix.
        Mod_Vorlix::PackedMatrix K = m.K;
        state.ResumeTiming();
        benchmark::DoNotOptimize(Mod_Eigen::Choleski(K, 1E-5));
    }
}
BENCHMARK(BM_PackedCholeski)->Arg(50)->Arg(100)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

} // namespace
