// Cost of the data-file number texts: every number of a solver file goes through them.
#include "core/NumberText.h"

#include <benchmark/benchmark.h>

static void BM_FormatFixed(benchmark::State &state)
{
    double v = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Mod_Vorlix::FormatFixed(v, 15, 4));
        v += 0.001;
    }
}
BENCHMARK(BM_FormatFixed);

static void BM_SafeVal(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Mod_Vorlix::SafeVal(" -1.2345E-03 "));
}
BENCHMARK(BM_SafeVal);
