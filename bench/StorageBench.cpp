// The storage of K and G for the 300-element benchmark beam: assembled into fresh
// storage as a process's first solve does, held by rows' reach (the band) or as the
// whole packed triangles an earlier engine allocated and zero-filled.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchBeam.h"
#include "engine/DirectDataFile.h"
#include "engine/Solve_Mcr_Model.h"

namespace {

using namespace Mod_Vorlix;

struct Beam {
    Type_BeamModel model;
    std::vector<Type_ElementLoads> loads;
    bool ok = false;
};

const Beam &Beam300()
{
    static const Beam beam = [] {
        Beam b;
        const std::string path =
            (std::filesystem::temp_directory_path() / ("vorlix_storage_bench_" + std::to_string(::getpid()) + ".vrx"))
                .string();
        DirectData data;
        b.ok = BenchBeam::Write(300, path, nullptr) && ReadDirectData(path, data);
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (b.ok) {
            b.model = Build_BeamModel(data);
            b.loads = Distribute_Loads(b.model.L, b.model.NB, b.model.PointLoads, b.model.DistLoads);
        }
        return b;
    }();
    return beam;
}

// range(0): 0 the band, 1 the whole triangles.
void BM_AssembleFresh(benchmark::State &state)
{
    const Beam &beam = Beam300();
    if (!beam.ok) {
        state.SkipWithError("the benchmark beam could not be built");
        return;
    }
    const int n = beam.model.NbDofs();
    const bool whole = state.range(0) == 1;
    long stored = 0;
    for (auto _ : state) {
        PackedMatrix K, G;
        if (whole) {
            K = PackedMatrix(n, std::vector<int>(static_cast<std::size_t>(n) + 1, 1));
            G = PackedMatrix(n, std::vector<int>(static_cast<std::size_t>(n) + 1, 1));
        }
        benchmark::DoNotOptimize(Assemble_Model(beam.model, beam.loads, K, G));
        stored = static_cast<long>(K.Stored() + G.Stored());
    }
    state.SetLabel(whole ? "whole triangles" : "band");
    state.counters["stored_MB"] = stored * 8.0 / (1024.0 * 1024.0);
}
BENCHMARK(BM_AssembleFresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
