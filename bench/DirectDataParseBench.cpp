// The editor's reading of a direct-data file (field texts, counts and lengths
// checked) beside the engine's strict reading of the same text, on the largest file
// the editor takes (tools/BigDirectData.h).
//
// Target: the editor's reading at most twice the time of the strict one.
#include <benchmark/benchmark.h>

#include "BigDirectData.h"
#include "engine/DirectDataFile.h"

namespace {

using namespace Mod_Vorlix;

const std::string &BigText()
{
    static const std::string text = DirectDataText(BenchBeam::Biggest(), VrxHeader{VrxStyle::Editor});
    return text;
}

void BM_ReadDirectData_Strict(benchmark::State &state)
{
    for (auto _ : state) {
        DirectData d;
        if (!ReadDirectDataText(BigText(), d))
            state.SkipWithError("the strict reader refused the file");
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_ReadDirectData_Strict)->Unit(benchmark::kMicrosecond);

void BM_ReadDirectData_EditorFields(benchmark::State &state)
{
    for (auto _ : state) {
        DirectDataFields f;
        if (!ReadDirectDataFieldsText(BigText(), f))
            state.SkipWithError("the editor's reading refused the file");
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_ReadDirectData_EditorFields)->Unit(benchmark::kMicrosecond);

} // namespace
