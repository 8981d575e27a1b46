// The catalogue window reads SECTION.DB anew at each opening and each series change:
// listing the series and reading one series must stay well below what a user notices
// (target: 1 ms for the shipped file).
#include "model/SectionCatalog.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
const std::string ShippedFile = std::string(VORLIX_SOURCE_DIR) + "/data/SECTION.DB";
}

// What an opening on HEA costs: the file read twice, the series listed, HEA read and sorted.
static void BM_CatalogueListAndReadHEA(benchmark::State &state)
{
    for (auto _ : state) {
        std::string text;
        if (!Mod_Section::Read_CatalogFile(ShippedFile, text)) {
            state.SkipWithError("SECTION.DB not found");
            break;
        }
        const auto list = Mod_Section::List_Series(text);
        std::string again;
        Mod_Section::Read_CatalogFile(ShippedFile, again);
        const auto hea = Mod_Section::Read_Serie(again, "HEA");
        benchmark::DoNotOptimize(list.Names.data());
        benchmark::DoNotOptimize(hea.Profiles.data());
    }
}
BENCHMARK(BM_CatalogueListAndReadHEA)->Unit(benchmark::kMicrosecond);
