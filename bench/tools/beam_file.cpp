// vorlix_beam_file NB PATH: writes the benchmark beam of NB elements (BenchBeam.h).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchBeam.h"

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s NB PATH\n", argv[0]);
        return 2;
    }
    const int nb = std::atoi(argv[1]);
    std::string error;
    if (!BenchBeam::Write(nb, argv[2], &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
