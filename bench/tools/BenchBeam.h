// The beam the benchmarks solve: NB elements of 10 cm of an IPE 300-like section on
// fork supports, the bottom flange held laterally at every node (a continuous
// restraint at z = -15 cm), under a uniform load and a point load on the top flange
// and a point load at the shear centre, with the moments they cause on the simple span.
#pragma once

#include <string>

#include "engine/DirectDataFile.h"

namespace BenchBeam {

// The beam of nb elements as a reader leaves it (any nb >= 1; a file takes 50..300).
Mod_Vorlix::DirectData Data(int nb);

// Writes the beam of nb elements (50..300) to path; false with *error on failure.
bool Write(int nb, const std::string &path, std::string *error);

} // namespace BenchBeam
