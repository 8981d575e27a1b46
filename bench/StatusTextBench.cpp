// Reading a project's stored status line back as the program's messages: the time grows
// with the line's length, not its square (a damaged line of a megabyte must not freeze
// the window). Tables the size of a language's messages, some of them beginning with a
// mark, as the real ones do.
#include "core/StatusText.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Table(const std::string &word)
{
    std::vector<std::string> table;
    for (int m = 0; m < 200; ++m) {
        const std::string n = std::to_string(m);
        switch (m % 4) {
        case 0: table.push_back("%1 " + word + " " + n); break;
        case 1: table.push_back(word + " %1 and %2 " + n); break;
        case 2: table.push_back(word + " message " + n); break;
        default: table.push_back("%1 (" + word + " %2) " + n); break;
        }
    }
    return table;
}

void StatusLineRead(benchmark::State &state)
{
    const std::vector<std::vector<std::string>> tables = {Table("built"), Table("construit")};
    std::string line;
    while (line.size() < static_cast<std::size_t>(state.range(0)))
        line += "abc - ";
    for (auto _ : state)
        benchmark::DoNotOptimize(Mod_Vorlix::Status_Write(Mod_Vorlix::Status_Pieces(line, tables), tables[1]));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(line.size()));
}
BENCHMARK(StatusLineRead)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
