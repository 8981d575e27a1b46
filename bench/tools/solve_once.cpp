// vorlix_solve_once PATH [METHOD]: one Solve_Mcr of a direct-data file in a fresh
// process (bisection with the mode unless METHOD is 1), then the process's peak
// resident memory. Prints "status mu_cr peak_kB".
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/EngineState.h"
#include "engine/Solve_Mcr.h"

namespace {

// VmHWM of /proc/self/status: the peak resident set, in kB.
long PeakKb()
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atol(line + 6);
    std::fclose(f);
    return kb;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH [METHOD]\n", argv[0]);
        return 2;
    }
    Mod_Vorlix::Type_SolveOptions options;
    options.Method = argc > 2 ? std::atoi(argv[2]) : Mod_Vorlix::Method_Bisection;
    NullObserver quiet;
    Mod_Vorlix::Type_SolverResult result;
    const int status = Mod_Vorlix::Solve_Mcr(argv[1], options, result, quiet);
    std::printf("%d %.9g %ld\n", status, result.mu_cr, PeakKb());
    return status == 0 ? 0 : 1;
}
